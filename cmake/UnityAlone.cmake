# Core sources compiled on their own in a unity build (their file-local names would clash
# with another file's in the same batch), as paths under src/ without ".cpp". The game's
# build and the fuzz targets' build both read this list.
set(PT_UNITY_ALONE
  battle/enemy/InvokeTurnOffJibun2
  battle/enemy/InvokeTurnOffJibun3
  battle/enemy/InvokeTurnOffJibun4
  battle/player/WeaponManager
  platform/physics/Rigidbody2D
  render/CanvasPainter
  render/SpriteRasterizer
  render/TextCache
  render/WorldPainter
  scene/EnemyScene
  scene/MenuScene
  scene/TopBar
  scene/WeaponPool
  scene/ZeploScene
  battle/enemy/Lvl1EnemyManager
  battle/enemy/Lvl1EnemyManagerSetUp
  battle/player/PlayahControllerEffects
  battle/player/PlayahControllerLoop
  flow/LevelManagerAds
  battle/player/PlayahControllerHits
  shop/weapons/BottomMenuManager
)
