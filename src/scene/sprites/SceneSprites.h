#pragma once
// Every sprite recipe the scene names, by area. The art is one flat, bright look on a
// dark space sky; each area's file keeps its palette next to its shapes.
#include "platform/SpriteRecipe.h"

namespace pt {

class SpriteLibrary;

void AddSceneSprites(SpriteLibrary& library);

// sky_0..sky_2 (full-screen backdrops) and fx_twinkle (a twinkling star).
void AddSkySprites(SpriteLibrary& library);
// planet_main (the ground the hero walks on), planet_atmosphere (its glow, drawn behind),
// and over it, while it stands, planet_mask (its shading) and planet_cloud_mask (clouds).
void AddPlanetSprites(SpriteLibrary& library);
// The top bar: ui_pill, ui_coin, ui_gem, ui_stage_bar, ui_stage_current, ui_stage_next.
void AddTopBarSprites(SpriteLibrary& library);
// ui_panel and the button faces ui_button_<colour>[_pressed] (green, blue, orange, red, grey).
void AddPanelSprites(SpriteLibrary& library);
// logo_emblem (splash and house ads), ui_hand (tutorial pointer), ad_badge and ad_close.
void AddBrandSprites(SpriteLibrary& library);
// The desktop icon: the emblem on a rounded tile of night sky (not in the game's library).
SpriteRecipe AppIconRecipe();

// The hero's parts hero_leg, hero_body, hero_head, hero_ear (one of the helmet's two),
// hero_arm, hero_exhaust (a jet nozzle at each foot), and fx_smoke (a soft puff for smoke).
void AddHeroSprites(SpriteLibrary& library);
// ui_card (a selected item's frame), ui_bottom_bar, and the Zeplo car's rewards
// zeplo_double_coin and zeplo_no_ads.
void AddMenuSprites(SpriteLibrary& library);

// The 65 weapons weapon_1 .. weapon_65, getting fancier with the number.
void AddWeaponSprites1To16(SpriteLibrary& library);
void AddWeaponSprites17To32(SpriteLibrary& library);
void AddWeaponSprites33To48(SpriteLibrary& library);
void AddWeaponSprites49To65(SpriteLibrary& library);

// The enemy's flying machines: enemy_machine_0..7 (a saucer carrying one rider),
// enemy_machine2_0..7 (a carrier for one rider or a crew of three), enemy_base (the base
// that can dangle under the first machine) and enemy_stand_in (the alien shown until the
// stage's enemy arrives).
void AddEnemyMachineSprites(SpriteLibrary& library);
// The riders: enemy_red_0..7, enemy_yellow_0..6, enemy_purple_0..3 on the first machine,
// enemy_red2_0..7, enemy_yellow2_0..6, enemy_purple2_0..3 as the second machine's crew.
void AddEnemyRiderSprites(SpriteLibrary& library);
// The enemies without a machine: enemy_rabbit_0..9, enemy_cat_front_0..4, enemy_cat_side_0..4.
void AddEnemyBeastSprites(SpriteLibrary& library);
// shield_plate_<colour>, shield_ring_piece_<colour> (yellow, blue) and the crack overlays
// shield_crack_1..6 (1 a first chip, 6 nearly broken).
void AddShieldSprites(SpriteLibrary& library);
// fx_star, fx_spark, fx_shield_piece_yellow/_blue, fx_hit_ring, fx_coin, fx_gem, fx_blast,
// fx_ember, fx_dust, fx_exhaust_spark, and the enemy's fx_rocket and enemy_exhaust_fire.
void AddFxSprites(SpriteLibrary& library);
// fx_satellite, fx_shooting_star, zeplo_car, gift_box.
void AddDecorSprites(SpriteLibrary& library);
// The battle's background planets, two layers each (<set>_<n>_base0 the body, _base1 its
// ring, rim, clouds or craters): decor_planet_fg_0..3, decor_planet_bg0_0..4,
// decor_planet_bg3_0..3, decor_planet_rim_0..3; decor_planet_fg_moon, decor_planet_small,
// decor_black_hole and decor_black_hole_glow (drawn larger, behind it).
void AddDecorPlanetSprites(SpriteLibrary& library);
// ui_progress_bar, ui_progress_fill, ui_orb, ui_mode_hold, ui_mode_auto, ui_ammo,
// ui_settings, ui_close, ui_lock.
void AddHudSprites(SpriteLibrary& library);
// ui_boost_<atk|move|coin>[_selected|_maxed].
void AddBoostSprites(SpriteLibrary& library);
// The gems' side of the menus: ui_tab_<weapons|weapon_skills|planet_def|bonus_skills>[_selected],
// skill_<stem>[_grey] for every skill, ui_button_<blue|grey>_gem[_pressed], ui_skill_row, ui_skill_border,
// fx_skill_<unlock|upgrade|mastered>, ui_gem_big, and the planet defence layers
// planet_def_<crust|troposphere|stratosphere|mesosphere|ultimate>.
void AddSkillSprites(SpriteLibrary& library);

}  // namespace pt
