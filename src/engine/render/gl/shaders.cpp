/*
 * Holds the GLSL for models, flat pictures, light map patches, the ground and the sky, each string
 * carrying both stages, with variants chosen by definitions. The model and ground shaders square
 * stored colours, add up light, then apply fog, vignette and tone before taking the root. Their
 * constants for tone, vignette and shadow taps are written out twice and have to stay equal, or
 * the ground would no longer match the models on it. Patches write lamp light at a third of its
 * strength, which lamp_reach's factor of 3 and the ground's `map.rgb * 3.` undo.
 */
#include "engine/render/gl/shaders.h"

namespace engine::gl::shaders {

// Linear light is the square of the stored colour. There is no post pass: fog, vignette and tone are applied here.
// The vignette changes slowly across the screen, so each corner of a model's face works out its share and the pixels
// between take the blend of theirs.
const char* const model = R"(
uniform vec3 fog, screen_corners;

#if DEPTH_ONLY
#elif PER_PIXEL
// Each value passed on costs the software driver work and memory for every triangle, so they are few and packed in
// fours. A multisampled pixel's centre may lie outside the face; centroids keep these in range.
// The voxel, nudged inside the face; with a texture of its colours, its place in that texture.
centroid varying vec4 voxel_and_corners;  // and the vignette's share
#if FACE_COLOURS
centroid varying vec3 crease_place;  // in the layers of the light in creases
#endif
// The software driver reads a uniform for each pixel anew, so the light that a face takes, the same all over it,
// comes from its corners: that of the sky, the ground and the rim, and how much of its colour glows.
flat varying vec4 scattered_and_glowing;
// The sun's light on the face; where a texture holds its colours, its layer of creases, plus 4096 times its axis, plus
// 3 times that if the layer lies turned.
flat varying vec4 sunlight_and_layer;
uniform mediump sampler2DArray creases;
uniform mediump sampler3D colours;
varying vec4 map_place;  // light map u and v, height, fog
// The tint, by which the voxel's own colour is multiplied; for a face of one colour, times that colour too.
flat varying vec4 albedo;
flat varying vec4 glow_and_grey;
#if SHADOW_TAPS > 0
varying vec3 shadow_place;
#endif
#else
varying vec4 shaded;  // colour, and how much the ground's shade takes from it
varying vec2 map_place;
flat varying vec4 lamp_response;
#endif

// How far toward the corners' colour the vignette takes a point of the screen, from -1 to 1 on both axes.
float corner_share(vec4 clip) {
    vec2 from_centre = clip.xy / max(clip.w, .01);
    return smoothstep(.25, 1.7, dot(from_centre, from_centre));
}
vec3 vignette(float share) { return mix(vec3(1.), screen_corners, share); }
vec3 tone(vec3 light) { return light * (1. + light * .3) / (1. + light * .62); }
float lamp_reach(float height) { return 3. * clamp(1.1 - height * .7, 0., 1.); }
float shade_reach(float height) { return 1. - clamp(height * 6., 0., 1.); }

#ifdef VERTEX
layout(location = 0) in vec4 voxel_and_corner;  // bit 0 of the corner steps across the face, bit 1 along
layout(location = 1) in vec4 normal_and_glow;
layout(location = 2) in vec4 colour_and_openness;
layout(location = 3) in mat3x4 voxel_to_world;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emission_and_mode;  // mode: 1 unlit, -1 grey
layout(location = 8) in vec3 crease_origin;
uniform mat4 world_to_clip, world_to_shadow;
uniform vec4 world_to_light_map;
uniform vec3 eye, toward_sun, toward_rim, fog_range;
uniform vec3 sun, from_sky, from_ground, rim;

void main() {
    vec3 voxel = voxel_and_corner.xyz;
    vec3 world = vec4(voxel, 1.) * voxel_to_world;
    gl_Position = world_to_clip * vec4(world, 1.);
#if !DEPTH_ONLY
    vec3 normal = normalize(vec4(normal_and_glow.xyz, 0.) * voxel_to_world + 1e-9);
    float glows = max(normal_and_glow.w, emission_and_mode.w), glowing = glows * (1.2 + .7 * normal_and_glow.w);
    float from_above = normal.y * .5 + .5, rim_share = max(dot(normal, toward_rim), 0.);
    float sun_share = max(dot(normal, toward_sun), 0.);
    float mist = smoothstep(fog_range.x, fog_range.y, distance(world, eye)) * fog_range.z * (1. - .7 * glows);
    vec2 map_uv = world.xz * world_to_light_map.xy + world_to_light_map.zw;
#if PER_PIXEL
    // Nudged toward the face's middle, so that the edges of a face never take the colour of the voxel beyond them.
    vec3 face_axis = abs(normal_and_glow.xyz);
    vec2 inward = 1. - 2. * vec2(mod(voxel_and_corner.w, 2.), floor(voxel_and_corner.w * .5));
    vec3 nudge = (face_axis.zxy * inward.x + face_axis.yzx * inward.y) * .01;
    vec3 nudged = voxel - normal_and_glow.xyz * .5 + nudge;
    // A face's layer of creases is that of the voxels in front of it, among those of its axis.
    vec3 sizes = vec3(textureSize(colours, 0) + 2);
    float layer = dot(voxel + (normal_and_glow.xyz - 1.) * .5 - crease_origin, face_axis) +
                  dot(vec3(0., sizes.x, sizes.x + sizes.y), face_axis);
    // A layer's longer side lies across the texture.
    bool turned = dot(sizes, face_axis.yzx) > dot(sizes, face_axis.zxy);
    albedo = tint;
#if FACE_COLOURS
    vec3 lattice = voxel + .5 - crease_origin;
    vec2 across_along = vec2(dot(lattice, face_axis.zxy), dot(lattice, face_axis.yzx));
    crease_place = vec3((turned ? across_along.yx : across_along) / vec2(textureSize(creases, 0).xy), layer);
    albedo.rgb *= colour_and_openness.rgb * colour_and_openness.rgb;
    voxel_and_corners = vec4(nudged, corner_share(gl_Position));
#else
    float axis = dot(face_axis, vec3(0., 1., 2.));
    voxel_and_corners = vec4(nudged - crease_origin - 1., corner_share(gl_Position));
    layer += 4096. * (axis + (turned ? 3. : 0.));
#endif
    scattered_and_glowing = vec4(mix(from_ground, from_sky, from_above) + rim * rim_share, glowing);
    sunlight_and_layer = vec4(sun * sun_share, layer);
    map_place = vec4(map_uv, world.y, mist);
    glow_and_grey = vec4(emission_and_mode.rgb, max(-emission_and_mode.w, 0.));
#if SHADOW_TAPS > 0
    shadow_place = (world_to_shadow * vec4(world + normal * .012, 1.)).xyz * .5 + .5;
#endif
#else
    vec3 scattered = mix(from_ground, from_sky, from_above) + rim * rim_share, direct = sun * sun_share;
    vec3 colour = colour_and_openness.rgb * colour_and_openness.rgb * tint.rgb;
    colour = mix(colour, vec3(dot(colour, vec3(.3, .59, .11))), max(-emission_and_mode.w, 0.));
    vec3 own_light = colour * glowing + emission_and_mode.rgb;
    colour *= 1. - glows;
    vec3 corners = vignette(corner_share(gl_Position));
    float openness = colour_and_openness.a;
    vec3 light = colour * (scattered * openness + direct * (.4 + .6 * openness)) + own_light;
    shaded = vec4(tone(mix(light, fog, mist) * corners), shade_reach(world.y));
    lamp_response = vec4(colour * corners * lamp_reach(world.y) * (1. - mist) * .7, tint.a);
    map_place = map_uv;
#endif
#endif
}

#elif DEPTH_ONLY
void main() {}

#elif PER_PIXEL
uniform sampler2DShadow shadow_map;
uniform sampler2D light_map;

float sunlit() {
#if SHADOW_TAPS == 0
    return 1.;
#elif SHADOW_TAPS == 1
    return texture(shadow_map, shadow_place);
#else
    // Each tap already blends four texels; two of them across a diagonal soften an edge as much as four would.
    vec3 step = vec3(.6, .6, 0.) / float(SHADOW_MAP_SIZE);
    return .5 * (texture(shadow_map, shadow_place + step) + texture(shadow_map, shadow_place - step));
#endif
}

#if FACE_COLOURS
// Each voxel is a little lighter or darker, so that a merged face still reads as voxels; the texture of a model's
// voxels holds the same grain.
float voxel_grain() {
    vec3 hash = fract(floor(voxel_and_corners.xyz) * .1031);
    hash += dot(hash, hash.zyx + 31.32);
    return .945 + .11 * fract((hash.x + hash.y) * hash.z);
}
#else
// Texels lie on the lattice across a face, which starts at the voxel before the first.
vec3 crease_place(vec3 lattice) {
    float layer = sunlight_and_layer.w, kind = floor(layer / 4096.), axis = mod(kind, 3.);
    vec2 across_along = axis < .5 ? lattice.yz : axis < 1.5 ? lattice.zx : lattice.xy;
    if (kind > 2.5) across_along = across_along.yx;
    return vec3(across_along / vec2(textureSize(creases, 0).xy), layer - 4096. * kind);
}
#endif

void main() {
#if FACE_COLOURS
    vec3 colour = albedo.rgb;
    float openness = texture(creases, crease_place).r, grain = voxel_grain();
#else
    // Looked up from its place rather than fetched by its number, which the software driver would have look up the
    // layout of the texture's level for every pixel.
    vec4 stored = texture(colours, voxel_and_corners.xyz / vec3(textureSize(colours, 0)));
    vec3 colour = stored.rgb * stored.rgb * albedo.rgb;
    // Merged faces have no shade at their corners: it is all in the creases' texture.
    float openness = texture(creases, crease_place(voxel_and_corners.xyz + 1.5)).r, grain = .945 + .11 * stored.a;
#endif
    float glowing = scattered_and_glowing.w;
    vec3 scattered = scattered_and_glowing.rgb, sunlight = sunlight_and_layer.rgb;
    colour = mix(colour, vec3(dot(colour, vec3(.3, .59, .11))), glow_and_grey.w);
    vec3 own_light = colour * glowing + glow_and_grey.rgb;
    // What glows takes no light.
    colour *= step(glowing, 0.);
#if WORLD
    vec4 map = texture(light_map, map_place.xy);
    openness *= 1. - map.a * shade_reach(map_place.z);
    scattered += map.rgb * lamp_reach(map_place.z);
#endif
    vec3 light = (colour * (scattered * openness + sunlight * sunlit() * (.4 + .6 * openness)) + own_light) * grain;
#if WORLD
    light = mix(light, fog, map_place.w) * vignette(voxel_and_corners.w);
#endif
    fragment = vec4(sqrt(tone(light)), 1.) * albedo.a;
}

#else
uniform sampler2D light_map;

void main() {
    vec4 map = texture(light_map, map_place);
    vec3 light = (shaded.rgb + lamp_response.rgb * map.rgb) * (1. - map.a * shaded.a);
    fragment = vec4(sqrt(light), 1.) * lamp_response.a;
}
#endif
)";

const char* const flat = R"(
varying vec3 place;
varying vec4 colour;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 vertex_colour;
uniform mat4 world_to_clip;

void main() {
    place = vec3(uv.x, 1. - uv.y, uv.z);  // images are stored top row first
    colour = vertex_colour;
    gl_Position = world_to_clip * vec4(position, 1.);
#if SHADING == 4
    vec2 sides = 1. / vec2(length(transpose(world_to_clip)[0].xyz), length(transpose(world_to_clip)[1].xyz));
    place.xy = .5 + .5 * gl_Position.xy / gl_Position.w * sides / max(sides.x, sides.y);
#endif
}

#else
uniform sampler2D picture;
uniform vec3 peephole;

void main() {
#if SHADING == 0
    fragment = texture(picture, place.xy, -.4) * colour;
#elif SHADING == 1
    vec4 texel = texture(picture, place.xy, -.4) * colour;
    fragment = vec4(vec3(dot(texel.rgb, vec3(.27, .53, .1))), texel.a);
#elif SHADING == 2
    float inside = texture(picture, place.xy).r;
    float per_pixel = max(length(vec2(dFdx(inside), dFdy(inside))), .004);
    fragment = colour * clamp((inside - place.z) / per_pixel + .5, 0., 1.);
#elif SHADING == 3
    float strength = max(1. - length(place.xy - vec2(0., 1.)), 0.);
    fragment = colour * strength * strength;
#elif SHADING == 4
    fragment = colour * smoothstep(peephole.z * .88, peephole.z * 1.06, distance(place.xy, peephole.xy));
#else
    fragment = colour;
#endif
}
#endif
)";

// Colour adds up, at a third of its strength to leave headroom in 8 bits; alpha keeps the deepest shade. A patch is a
// point, or four vertices of its own.
const char* const ground_patch = R"(
flat varying vec4 strength;
#if POINTS
flat varying vec2 stretch;  // from the point's square to the patch's own sides
#else
varying vec2 from_centre;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 centre_and_radii;
layout(location = 1) in vec4 light_and_shade;
uniform vec4 world_to_light_map;
uniform vec2 texels_per_unit;

void main() {
    strength = light_and_shade;
#if POINTS
    vec2 half_sides = centre_and_radii.zw * texels_per_unit;
    float longest = max(half_sides.x, half_sides.y);
    stretch = longest / half_sides;
    gl_PointSize = 2. * longest;
    vec2 world = centre_and_radii.xy;
#else
    from_centre = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2. - 1.;
    vec2 world = centre_and_radii.xy + from_centre * centre_and_radii.zw;
#endif
    gl_Position = vec4((world * world_to_light_map.xy + world_to_light_map.zw) * 2. - 1., 0., 1.);
}

#else
void main() {
#if POINTS
    vec2 from_centre = (gl_PointCoord * 2. - 1.) * stretch;
#endif
    float nearness = max(1. - length(from_centre), 0.);
    fragment = vec4(strength.rgb * nearness * nearness / 3., strength.a * smoothstep(0., .55, nearness));
}
#endif
)";

// Drawn as a strip of four vertices whose corners come from gl_VertexID. The picture's alpha has
// two uses: byte 0 marks a texel that glows, while 1 to 255 hold baked sunlight from 0 to 1, so
// 128 gives 127 / 254 = .5. Baked and mapped shadow combine by the smaller of the two, so a place
// that both cover is not darkened twice. The local `step` hides the built-in function from there
// on, so `glows` has to be worked out before it.
const char* const ground = R"(
// A software driver reads a uniform again for each block of pixels that it shades, and works out a pixel's own
// coordinates for more than a value passed on: the pixels take what is the same across the square from its corners,
// and their places on the light map and the screen from values passed on.
varying vec4 place_and_map_place;  // across the square, from 0 to 1 on x and z; on the light map
varying vec4 on_screen_and_mist;   // clip x, y and w, whose ratios are the place on the screen; the fog's share
flat varying vec3 ambient_light, sunlight_from_above, fog_colour, corner_colour;
#if SHADOW_TAPS > 0
varying vec3 shadow_place;
#endif

#ifdef VERTEX
uniform vec4 square;  // low x and z, size, height
uniform vec4 place_to_light_map;  // scale and offset: the light map lies across the square as the world does
uniform mat4 world_to_clip, world_to_shadow;
uniform vec3 eye, fog_range, fog, screen_corners;
uniform vec3 ambient, sunlight;  // on a face that looks up

void main() {
    vec2 place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec3 world = vec3(square.x + place.x * square.z, square.w, square.y + place.y * square.z);
    gl_Position = world_to_clip * vec4(world, 1.);
    place_and_map_place = vec4(place, place * place_to_light_map.xy + place_to_light_map.zw);
    float mist = smoothstep(fog_range.x, fog_range.y, distance(world, eye)) * fog_range.z;
    on_screen_and_mist = vec4(gl_Position.xyw, mist);
    ambient_light = ambient;
    sunlight_from_above = sunlight;
    fog_colour = fog;
    corner_colour = screen_corners;
#if SHADOW_TAPS > 0
    shadow_place = (world_to_shadow * vec4(world + vec3(0., .012, 0.), 1.)).xyz * .5 + .5;
#endif
}

#else
uniform sampler2D picture, light_map;
uniform sampler2DShadow shadow_map;

// A square spans much of the screen, so unlike a model's face it works out the vignette in each pixel.
vec3 vignette(vec2 from_centre) {
    return mix(vec3(1.), corner_colour, smoothstep(.25, 1.7, dot(from_centre, from_centre)));
}
vec3 tone(vec3 light) { return light * (1. + light * .3) / (1. + light * .62); }

void main() {
    vec4 texel = texture(picture, place_and_map_place.xy);
    vec3 albedo = texel.rgb * texel.rgb;
    float glows = step(texel.a, .5 / 255.);
    float sunlit = clamp((texel.a * 255. - 1.) / 254., 0., 1.);
#if SHADOW_TAPS == 1
    sunlit = min(sunlit, texture(shadow_map, shadow_place));
#elif SHADOW_TAPS > 1
    vec3 step = vec3(.6, .6, 0.) / float(SHADOW_MAP_SIZE);
    sunlit = min(sunlit, .5 * (texture(shadow_map, shadow_place + step) + texture(shadow_map, shadow_place - step)));
#endif
    vec4 map = texture(light_map, place_and_map_place.zw);
    float openness = 1. - map.a;
    // The shade under a thing that moves also stands for the shadow that it throws.
    sunlit *= openness;
    vec3 light =
        albedo * ((ambient_light + map.rgb * 3.) * openness + sunlight_from_above * sunlit * (.4 + .6 * openness));
    light = mix(light, albedo * 1.9, glows);
    light = mix(light, fog_colour, on_screen_and_mist.w * (1. - .7 * glows));
    light *= vignette(on_screen_and_mist.xy / on_screen_and_mist.z);
    fragment = vec4(sqrt(tone(light)), 1.);
}
#endif
)";

// Three vertices at (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the screen, at the
// far plane's depth. The ray is passed on unnormalised because only then does it vary evenly
// between the corners; each pixel normalises its own. Stars come from hashing cells of the
// direction: only a hash above .994 shows, and brightness grows with height between .06 and .25.
// The lower bound of .2 on z keeps the division finite for rays that run sideways.
const char* const sky = R"(
varying vec3 ray;

#ifdef VERTEX
uniform mat4 clip_to_world;
uniform vec3 eye;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3. : -1., gl_VertexID == 2 ? 3. : -1., 1., 1.);
    vec4 point = clip_to_world * vec4(gl_Position.xy, 0., 1.);
    ray = point.xyz / point.w - eye;
}

#else
uniform vec3 horizon, middle, zenith;

void main() {
    vec3 direction = normalize(ray);
    float height = direction.y;
    vec3 colour = mix(mix(horizon, middle, smoothstep(-.03, .09, height)), zenith, smoothstep(.06, .2, height));
    vec3 hash = fract(floor(direction.xyx / max(abs(direction.z), .2) * 420.) * vec3(.1031, .103, .0973));
    hash += dot(hash, hash.yzx + 33.33);
    float star = smoothstep(.994, 1., fract((hash.x + hash.y) * hash.z));
    fragment = vec4(colour + star * .7 * smoothstep(.06, .25, height), 1.);
}
#endif
)";

}  // namespace engine::gl::shaders
