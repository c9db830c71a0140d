#pragma once

namespace tolvar {

class HeroState;
class Skin;

/// Sets the pictures of the hero's weapon and horse on its skin, or bare hands and the plain horse. It shows from the
/// skeleton's next animation. Either may be null.
void dressHero(Skin* skin, const HeroState* hero);

}  // namespace tolvar
