// Checking the name of a new user material.
#include "views/fullonly/material_identifier.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace trlv {
namespace {

// The reserved words of the scene language (keywords and directive names of the renderer's
// 3.6 and 3.7 releases); identifiers are compared with case, as the renderer reads them.
constexpr std::string_view kReservedWords[] = {
    "aa_level", "aa_threshold", "abs", "absorption", "accuracy", "acos", "acosh", "adaptive", "adc_bailout",
    "agate", "agate_turb", "all", "all_intersections", "alpha", "altitude", "always_sample", "ambient",
    "ambient_light", "angle", "aoi", "aperture", "append", "arc_angle", "area_illumination", "area_light",
    "array", "asc", "ascii", "asin", "asinh", "assumed_gamma", "atan", "atan2", "atanh", "autostop", "average",
    "b_spline", "background", "bezier_spline", "bicubic_patch", "bitwise_and", "bitwise_or", "bitwise_xor",
    "black_hole", "blob", "blue", "blur_samples", "bounded_by", "box", "boxed", "bozo", "break", "brick",
    "brick_size", "brightness", "brilliance", "bump_map", "bump_size", "bumps", "camera", "case", "caustics",
    "ceil", "cells", "charset", "checker", "chr", "circular", "clipped_by", "clock", "clock_delta", "clock_on",
    "collect", "color", "color_map", "colour", "colour_map", "component", "composite", "concat", "cone",
    "confidence", "conic_sweep", "conserve_energy", "contained_by", "control0", "control1", "coords", "cos",
    "cosh", "count", "crackle", "crand", "cube", "cubic", "cubic_spline", "cubic_wave", "cutaway_textures",
    "cylinder", "cylindrical", "datetime", "debug", "declare", "default", "defined", "degrees", "density",
    "density_file", "density_map", "dents", "df3", "difference", "diffuse", "dimension_size", "dimensions",
    "direction", "disc", "dispersion", "dispersion_samples", "dist_exp", "distance", "div",
    "double_illuminate", "eccentricity", "else", "elseif", "emission", "end", "error", "error_bound",
    "evaluate", "exp", "expand_thresholds", "exponent", "exr", "exterior", "extinction", "face_indices",
    "facets", "fade_color", "fade_colour", "fade_distance", "fade_power", "falloff", "falloff_angle", "false",
    "fclose", "file_exists", "file_gamma", "filter", "final_clock", "final_frame", "finish", "fisheye",
    "flatness", "flip", "floor", "focal_point", "fog", "fog_alt", "fog_offset", "fog_type", "fopen", "for",
    "form", "frame_number", "frequency", "fresnel", "function", "gamma", "gather", "gif", "global_lights",
    "global_settings", "gradient", "granite", "gray", "gray_threshold", "green", "hdr", "height_field",
    "hexagon", "hf_gray_16", "hierarchy", "hollow", "hypercomplex", "if", "ifdef", "iff", "ifndef",
    "image_height", "image_map", "image_pattern", "image_width", "importance", "include", "initial_clock",
    "initial_frame", "input_file_name", "inside", "inside_vector", "int", "interior", "interior_texture",
    "internal", "interpolate", "intersection", "intervals", "inverse", "ior", "irid", "irid_wavelength",
    "isosurface", "jitter", "jpeg", "julia", "julia_fractal", "lambda", "lathe", "leopard", "light_group",
    "light_source", "linear_spline", "linear_sweep", "ln", "load_file", "local", "location", "log", "look_at",
    "looks_like", "low_error_factor", "macro", "magnet", "major_radius", "mandel", "map_type", "marble",
    "material", "material_map", "matrix", "max", "max_extent", "max_gradient", "max_intersections",
    "max_iteration", "max_sample", "max_trace", "max_trace_level", "maximum_reuse", "media",
    "media_attenuation", "media_interaction", "merge", "mesh", "mesh2", "mesh_camera", "metallic", "method",
    "metric", "min", "min_extent", "minimum_reuse", "mm_per_unit", "mod", "mortar", "natural_spline",
    "nearest_count", "no", "no_bump_scale", "no_image", "no_radiosity", "no_reflection", "no_shadow",
    "noise_generator", "normal", "normal_indices", "normal_map", "normal_vectors", "now", "number_of_sides",
    "number_of_tiles", "number_of_waves", "object", "octaves", "off", "offset", "omega", "omnimax", "on",
    "once", "onion", "open", "orient", "orientation", "orthographic", "ovus", "panoramic", "parallel",
    "parametric", "pass_through", "pattern", "pavement", "perspective", "pgm", "phase", "phong", "phong_size",
    "photons", "pi", "pigment", "pigment_map", "pigment_pattern", "planar", "plane", "png", "point_at", "poly",
    "poly_wave", "polygon", "polynomial", "pot", "pow", "ppm", "precision", "precompute", "premultiplied",
    "pretrace_end", "pretrace_start", "prism", "prod", "projected_through", "pwr", "quadratic_spline",
    "quadric", "quartic", "quaternion", "quick_color", "quick_colour", "quilted", "radial", "radians",
    "radiosity", "radius", "rainbow", "ramp_wave", "rand", "range", "ratio", "read", "reciprocal",
    "recursion_limit", "red", "reflection", "reflection_exponent", "refraction", "render", "repeat", "rgb",
    "rgbf", "rgbft", "rgbt", "right", "ripples", "rotate", "roughness", "samples", "save_file", "scale",
    "scallop_wave", "scattering", "seed", "select", "shadowless", "sin", "sine_wave", "sinh", "size", "sky",
    "sky_sphere", "slice", "slope", "slope_map", "smooth", "smooth_triangle", "solid", "sor", "spacing",
    "specular", "sphere", "sphere_sweep", "spherical", "spiral1", "spiral2", "spline", "split_union",
    "spotlight", "spotted", "sqr", "sqrt", "square", "srgb", "srgbf", "srgbft", "srgbt", "statistics", "str",
    "strcmp", "strength", "strlen", "strlwr", "strupr", "sturm", "subsurface", "substr", "sum",
    "superellipsoid", "switch", "sys", "t", "tan", "tanh", "target", "tau", "text", "texture", "texture_list",
    "texture_map", "tga", "thickness", "threshold", "tiff", "tightness", "tile2", "tiles", "tiling",
    "tolerance", "toroidal", "torus", "trace", "transform", "translate", "translucency", "transmit",
    "triangle", "triangle_wave", "triangular", "true", "ttf", "turb_depth", "turbulence", "type", "u",
    "u_steps", "ultra_wide_angle", "undef", "union", "up", "use_alpha", "use_color", "use_colour",
    "use_index", "user_defined", "utf8", "uv_indices", "uv_mapping", "uv_vectors", "v", "v_steps", "val",
    "variance", "vaxis_rotate", "vcross", "vdot", "version", "vertex_vectors", "vlength", "vnormalize",
    "vrotate", "vstr", "vturbulence", "warning", "warp", "water_level", "waves", "while", "width", "wood",
    "wrinkles", "write", "x", "y", "yes", "z",
};

// The colours the scenes name when a layer has no texture of its own.
constexpr std::string_view kFallbackColours[] = {"Red",  "Yellow",  "Green", "Cyan",
                                                 "Blue", "Magenta", "White", "Gray"};

// Takes a plain char but hands std::isalpha an unsigned one: the function is undefined for
// negative values other than EOF, and a byte above 127, such as an accented letter, is negative
// where char is signed. Digits are left out so that the same test serves for the first character
// of a name.
bool isLetterOrUnderscore(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Tests the shape alone, the first character more strictly than the rest: "Oak_2" passes, "2Oak"
// fails on its first character and "Oak-2" fails in the scan. Whether the word is already taken by
// the scene language is left to the lookups in materialNameProblem.
bool isIdentifier(const std::string& name) {
  // The empty test has to stand first, since front() on an empty string is undefined; the || stops
  // before reaching it.
  if (name.empty() || !isLetterOrUnderscore(name.front())) return false;
  // The scan covers the first character again, which changes nothing, as the wider test accepts
  // whatever the line above let through. A name of one letter is therefore valid.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return isLetterOrUnderscore(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The array is taken by reference so that its length N is deduced: one function serves both
// tables, and words can be added to either without a count to keep in step.
template <std::size_t N>
bool listed(const std::string_view (&words)[N], const std::string& name) {
  // A linear search, so the tables need not stay sorted. Whole words are compared with case:
  // "wood" is found, while "Wood" and "woods" are not.
  return std::find(std::begin(words), std::end(words), name) != std::end(words);
}

}  // namespace

// Blanks inside the name go as well as those at its ends, so "Dark Oak" gives "DarkOak". Different
// typed names can thus share one identifier, and a search for duplicates must compare the results
// of this function rather than the typed texts. A name of blanks alone gives an empty string.
std::string materialIdentifier(const std::string& typedName) {
  std::string identifier;
  for (char c : typedName) {
    // std::isspace also takes out tabs and line ends, not just the space; the cast is needed for
    // the same reason as in isLetterOrUnderscore.
    if (std::isspace(static_cast<unsigned char>(c)) == 0) identifier += c;
  }
  return identifier;
}

// The checks run in order and the first that fails decides the message, so a name with several
// faults reports one at a time. The messages are string literals: the caller may keep the pointer
// and must not free it.
const char* materialNameProblem(const std::string& typedName) {
  // Looks at the typed name, before blanks are removed. A comma would survive that removal and
  // fail the identifier test anyway; testing it here gives the user the precise reason instead of
  // the general one.
  if (typedName.find(',') != std::string::npos) return "The material name cannot contain a comma";
  // From here on the name is judged as it will be declared, not as typed: "light _source" becomes
  // the reserved "light_source", while "light source" becomes "lightsource", which is free.
  const std::string identifier = materialIdentifier(typedName);
  // An empty identifier, left by a name of blanks alone, also ends here with this message, because
  // isIdentifier refuses it.
  if (!isIdentifier(identifier)) {
    return "The material name must begin with a letter or an underscore, followed only by letters, digits "
           "and underscores";
  }
  // Reserved words are well-formed identifiers, so the shape test lets them through and only this
  // lookup stops them. Case matters: "marble" is refused, "Marble" is accepted.
  if (listed(kReservedWords, identifier)) return "The material name is a reserved word of POV-Ray";
  // The capitalised colours are not in the reserved table, which holds "red" but not "Red", hence
  // the second lookup. "RED" matches neither table and is accepted.
  if (listed(kFallbackColours, identifier)) return "The material name is the name of a colour every scene uses";
  // Null means only that the name is well formed and in neither table; a clash with a material the
  // user already has is not looked for here.
  return nullptr;
}

}  // namespace trlv
