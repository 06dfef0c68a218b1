/*
 * Registers the sound component, whose data and volume choice are inline.
 */
#include "game/foundation/sound/sound_fx.h"

#include "engine/audio/audio_source.h"

namespace vorn {

REGISTER_COMPONENT(SoundFx)

}  // namespace vorn
