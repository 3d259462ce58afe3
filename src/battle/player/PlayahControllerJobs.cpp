// PlayahController: the seven batch jobs, their persistent arrays, scheduling in the
// frame tick and completion in the late tick.
#include <cmath>

#include "battle/player/PlayahController.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace pt {

namespace {
// Up to this many copies go to one worker batch: the 30 copies are one batch.
constexpr int kWeaponBatch = 32;
constexpr int kTransformBatch = 8;

// An angle as the game reads it: 0 to 360 degrees.
float Degrees360(float degrees) {
    // The remainder keeps the sign of its input, hence the correction below: -30 stays -30 and
    // becomes 330, while 370 becomes 10.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Gathers the filled slots in order and closes the gaps: {a, null, b} becomes {a, b}. The index a
// job receives is therefore the place in this set, which differs from the slot number after a gap.
template <std::size_t N>
std::vector<Transform*> TransformSet(const std::array<Transform*, N>& slots) {
    std::vector<Transform*> set;
    for (Transform* t : slots)
        if (t != nullptr) set.push_back(t);
    return set;
}
}  // namespace

// Has to run before any job can be scheduled, since both schedule methods return at once without
// the arrays. The transform sets are taken here once, so a slot filled later stays out of the jobs
// until this runs again.
void PlayahController::CreateNativeArray() {
    arrays_ = std::make_unique<BattleJobArrays>();
    BattleJobArrays& a = *arrays_;
    if (playahHeadXform != nullptr) a.playahHeadXformAccessArray = {playahHeadXform};
    a.enemyExhaustFireXformAccessArray = TransformSet(EnemyExhaustFireXforms);
    a.enemyHitRingXformAccessArray = TransformSet(EnemyHitRingXforms);
    a.dmgTextXformAccessArray = TransformSet(DMGTextsXforms);
    a.bgStarsXformAccessArray = TransformSet(BGStarsXform);
}

// Call only when no job is running: the scheduled work holds pointers to the transform sets inside
// these arrays.
void PlayahController::DisposuhNativeArray() { arrays_.reset(); }

// Copies the transform values the jobs need into the arrays, then starts the movement, head and
// flame jobs. CompleteBattleJobs must follow before the arrays or those transforms are used again.
void PlayahController::ScheduleBattleJobs() {
    if (!arrays_) return;
    BattleJobArrays& a = *arrays_;
    if (playahEarXforms[0] != nullptr) a.playahEarTempFloatNewMathArray[0] = Degrees360(playahEarXforms[0]->localEulerAngles().z);
    if (exhaustPipeXforms[0] != nullptr)
        a.floatingPlatExhaustTempFloatNewMathArray[0] = Degrees360(exhaustPipeXforms[0]->localEulerAngles().z);
    if (playahHeadXform != nullptr) {
        a.playahHeadPosTempFloat3Array[0] = playahHeadXform->localPosition;
        a.playahHeadPosTempFloatXArray[0] = playahHeadXform->localPosition.x;
        a.playahHeadPosTempFloatYArray[0] = playahHeadXform->localPosition.y;
    }
    if (playahBodyXform != nullptr) {
        a.playahBodyRotTempFloat3Array[0] = playahBodyXform->localEulerAngles();
        a.playahBodyRotTempFloatArray[0] = Degrees360(a.playahBodyRotTempFloat3Array[0].z);
    }

    // The job is captured by value, because the lambda runs after this method's locals are gone.
    const MovementTaskJob movement = MovementTaskJob::For(a, DeltaTime);
    movementJob_ = jobs->Schedule([movement] { movement.Execute(); });
    const PostMovementTaskJob head = PostMovementTaskJob::For(a, DeltaTime, isPointerDown);
    // Points into the arrays, so the set must neither change nor be freed before the job
    // completes.
    const std::vector<Transform*>* heads = &a.playahHeadXformAccessArray;
    // The head job waits for the movement job. The flame job is given no such dependency and may
    // run beside both.
    const JobHandle after[] = {movementJob_};
    headJob_ = jobs->ScheduleParallelFor(static_cast<int>(heads->size()), 1,
                                         [head, heads](int i) { head.Execute(*(*heads)[static_cast<std::size_t>(i)]); }, after);
    const EnemyExhaustFireJob flames = EnemyExhaustFireJob::For(a, DeltaTime);
    const std::vector<Transform*>* fires = &a.enemyExhaustFireXformAccessArray;
    flameJob_ = jobs->ScheduleParallelFor(static_cast<int>(fires->size()), kTransformBatch,
                                          [flames, fires](int i) { flames.Execute(i, *(*fires)[static_cast<std::size_t>(i)]); });
    battleJobsScheduled_ = true;
}

// Starts the jobs that run even before the battle begins: weapon flight, rings, damage numbers and
// background. They have no dependencies on each other, so none may count on another's result from
// the same frame.
void PlayahController::ScheduleAlwaysJobs() {
    if (!arrays_) return;
    BattleJobArrays& a = *arrays_;
    for (int k = 0; k < kPoolSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The angle goes from the body into the array here and comes back to the body in
        // FixedUpdate. An empty slot keeps its old value.
        if (weaponPrefabCloneRB2D[i] != nullptr) a.weaponRBRot[i] = weaponPrefabCloneRB2D[i]->rotation();
    }
    const WeaponThrowJob flight = WeaponThrowJob::For(a, DeltaTime);
    weaponJob_ = jobs->ScheduleParallelFor(kPoolSize, kWeaponBatch, [flight](int k) { flight.Execute(k); });

    const EnemyHitRingJobXform rings{DeltaTime};
    const std::vector<Transform*>* ringSet = &a.enemyHitRingXformAccessArray;
    ringJob_ = jobs->ScheduleParallelFor(static_cast<int>(ringSet->size()), kTransformBatch,
                                         [rings, ringSet](int i) { rings.Execute(*(*ringSet)[static_cast<std::size_t>(i)]); });
    const DMGTextJobXform texts{DeltaTime, a.dmgTextScaleClampLimit};
    const std::vector<Transform*>* textSet = &a.dmgTextXformAccessArray;
    dmgTextJob_ = jobs->ScheduleParallelFor(static_cast<int>(textSet->size()), kTransformBatch,
                                            [texts, textSet](int i) { texts.Execute(i, *(*textSet)[static_cast<std::size_t>(i)]); });
    const BGStarsJobXform decor{DeltaTime, a.movingRightArray[0], a.bgStarsScrollingSpeed};
    const std::vector<Transform*>* decorSet = &a.bgStarsXformAccessArray;
    bgJob_ = jobs->ScheduleParallelFor(static_cast<int>(decorSet->size()), kTransformBatch,
                                       [decor, decorSet](int i) { decor.Execute(i, *(*decorSet)[static_cast<std::size_t>(i)]); });
}

// Waits for the four jobs of ScheduleAlwaysJobs. The wait has to come before the loop below, which
// reads positions of transforms that the number job was handed.
void PlayahController::CompleteAlwaysJobs() {
    if (jobs == nullptr) return;
    for (JobHandle h : {weaponJob_, ringJob_, dmgTextJob_, bgJob_}) jobs->Complete(h);
    // Cleared handles let OnDisable call this again after LateUpdate without waiting on finished
    // work.
    weaponJob_ = ringJob_ = dmgTextJob_ = bgJob_ = JobHandle{};
    // Damage numbers are drawn on a canvas: their world position becomes their place on it.
    for (Transform* t : DMGTextsXforms)
        if (t != nullptr && t->gameObject().rect() != nullptr)
            t->gameObject().rect()->anchoredPosition = Vec2(t->localPosition.x, t->localPosition.y) * dmgTextCanvasUnitsPerWorldUnit;
}

void PlayahController::CompleteBattleJobs() {
    // Nothing is pending before the battle starts or when the arrays were missing at scheduling
    // time.
    if (jobs == nullptr || !battleJobsScheduled_) return;
    jobs->Complete(flameJob_);
    // This covers the movement job as well, since the head job was scheduled to run after it.
    jobs->Complete(headJob_);
    flameJob_ = headJob_ = movementJob_ = JobHandle{};
    battleJobsScheduled_ = false;
}

}  // namespace pt
