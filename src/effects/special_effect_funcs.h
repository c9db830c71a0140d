#pragma once

#include "effects/catalogue.h"
#include "engine/base/object.h"

namespace tolvar {

/// Builds the node of one effect.
class SpecialEffectFunc : public engine::Object {
 public:
  /// A new autoreleased node whose opacity is the low 8 bits of `alpha`.
  virtual SpecialEffectNode* operator()(int alpha) = 0;
};

/// The builder of an entry of the catalogue, in one tier if it has tiers.
template <auto tracks, int... tier>
class CatalogueFunc : public SpecialEffectFunc {
 public:
  SpecialEffectNode* operator()(int alpha) override { return effects::buildEffect(tracks(tier...), alpha); }
};

using Func511101 = CatalogueFunc<effects::rockSpikes, 1>;
using Func511104 = CatalogueFunc<effects::whirlwinds, 1>;
using Func511107 = CatalogueFunc<effects::fireRing, 1>;
using Func511110 = CatalogueFunc<effects::lightning, 1>;
using Func511113 = CatalogueFunc<effects::iceSpires, 1>;
using Func511116 = CatalogueFunc<effects::flameWall, 1>;
using Func511119 = CatalogueFunc<effects::brambles, 1>;
using Func511122 = CatalogueFunc<effects::starfall, 1>;
using Func511201 = CatalogueFunc<effects::thrusts, 1>;
using Func511204 = CatalogueFunc<effects::spearWall, 1>;
using Func511205 = CatalogueFunc<effects::blasts>;
using Func511207 = CatalogueFunc<effects::crescent, 1>;
using Func511210 = CatalogueFunc<effects::drill>;
using Func511213 = CatalogueFunc<effects::giantBlade, 1>;
using Func511216 = CatalogueFunc<effects::flyingBlade>;
using Func511219 = CatalogueFunc<effects::crossCuts, 1>;
using Func511301 = CatalogueFunc<effects::fireBolt>;
using Func511304 = CatalogueFunc<effects::dart>;
using Func511307 = CatalogueFunc<effects::hitSpark>;
using Func511310 = CatalogueFunc<effects::groundSlam>;
using Func511313 = CatalogueFunc<effects::beam, 1>;
using Func511404 = CatalogueFunc<effects::summoningRings, 1>;
using Func511405 = CatalogueFunc<effects::hail>;
using Func511407 = CatalogueFunc<effects::summoningClouds, 1>;
using Func511408 = CatalogueFunc<effects::arrowRain>;
using Func511501 = CatalogueFunc<effects::battleAura, 1>;
using Func511504 = CatalogueFunc<effects::warCry>;
using Func511507 = CatalogueFunc<effects::dizziness>;
using Func511601 = CatalogueFunc<effects::stakes, 1>;
using Func511604 = CatalogueFunc<effects::jawTraps, 1>;
using Func511701 = CatalogueFunc<effects::shield, 1>;
using Func511704 = CatalogueFunc<effects::healing, 1>;
using Func512102 = CatalogueFunc<effects::rockSpikes, 2>;
using Func512105 = CatalogueFunc<effects::whirlwinds, 2>;
using Func512108 = CatalogueFunc<effects::fireRing, 2>;
using Func512111 = CatalogueFunc<effects::lightning, 2>;
using Func512114 = CatalogueFunc<effects::iceSpires, 2>;
using Func512117 = CatalogueFunc<effects::flameWall, 2>;
using Func512120 = CatalogueFunc<effects::brambles, 2>;
using Func512123 = CatalogueFunc<effects::starfall, 2>;
using Func512202 = CatalogueFunc<effects::thrusts, 2>;
using Func512205 = CatalogueFunc<effects::spearWall, 2>;
using Func512208 = CatalogueFunc<effects::crescent, 2>;
using Func512214 = CatalogueFunc<effects::giantBlade, 2>;
using Func512220 = CatalogueFunc<effects::crossCuts, 2>;
using Func512314 = CatalogueFunc<effects::beam, 2>;
using Func512405 = CatalogueFunc<effects::summoningRings, 2>;
using Func512408 = CatalogueFunc<effects::summoningClouds, 2>;
using Func512502 = CatalogueFunc<effects::battleAura, 2>;
using Func512602 = CatalogueFunc<effects::stakes, 2>;
using Func512605 = CatalogueFunc<effects::jawTraps, 2>;
using Func512702 = CatalogueFunc<effects::shield, 2>;
using Func512705 = CatalogueFunc<effects::healing, 2>;
using Func513103 = CatalogueFunc<effects::rockSpikes, 3>;
using Func513106 = CatalogueFunc<effects::whirlwinds, 3>;
using Func513109 = CatalogueFunc<effects::fireRing, 3>;
using Func513112 = CatalogueFunc<effects::lightning, 3>;
using Func513115 = CatalogueFunc<effects::iceSpires, 3>;
using Func513118 = CatalogueFunc<effects::flameWall, 3>;
using Func513121 = CatalogueFunc<effects::brambles, 3>;
using Func513124 = CatalogueFunc<effects::starfall, 3>;
using Func513203 = CatalogueFunc<effects::thrusts, 3>;
using Func513206 = CatalogueFunc<effects::spearWall, 3>;
using Func513209 = CatalogueFunc<effects::crescent, 3>;
using Func513215 = CatalogueFunc<effects::giantBlade, 3>;
using Func513221 = CatalogueFunc<effects::crossCuts, 3>;
using Func513315 = CatalogueFunc<effects::beam, 3>;
using Func513406 = CatalogueFunc<effects::summoningRings, 3>;
using Func513409 = CatalogueFunc<effects::summoningClouds, 3>;
using Func513503 = CatalogueFunc<effects::battleAura, 3>;
using Func513603 = CatalogueFunc<effects::stakes, 3>;
using Func513606 = CatalogueFunc<effects::jawTraps, 3>;
using Func513703 = CatalogueFunc<effects::shield, 3>;
using Func513706 = CatalogueFunc<effects::healing, 3>;
using Func999999 = CatalogueFunc<effects::bladeStorm>;

}  // namespace tolvar
