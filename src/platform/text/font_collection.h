#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/glyph_atlas.h"
#include "platform/text/shaped_text.h"

namespace text {

// What to ask fontconfig for; weight is the OpenType scale (400 regular, 700 bold).
struct FontSpec {
    std::string family = "Noto Sans";
    int weight = 400;
    bool italic = false;
};

class FontCollection;

// A handle to a face chain of one collection: the primary face plus the fallbacks found for
// characters it lacks. Cheap to copy; valid while its collection lives.
struct Font {
    FontCollection* owner = nullptr;
    int id = -1;
    bool valid() const { return owner != nullptr && id >= 0; }
    bool operator==(const Font&) const = default;
};

// Owns FreeType, the loaded faces, the shaping cache and the glyph atlas. Main thread only.
class FontCollection {
  public:
    // Null when FreeType or fontconfig cannot start.
    static std::unique_ptr<FontCollection> create();
    ~FontCollection();
    FontCollection(const FontCollection&) = delete;
    FontCollection& operator=(const FontCollection&) = delete;

    // Best fontconfig match for the request; an invalid Font only when no font at all is installed.
    Font font(const FontSpec& spec);
    // A font from a file (an asset); nullopt when the file is missing or not a font.
    std::optional<Font> font_file(const std::string& path, const FontSpec& fallback_spec = {});

    // Shapes one line (bidi, script runs, per-script fallback) at the given size in pixels.
    // Glyphs come out in visual order, left to right.
    ShapedText shape(const Font& font, std::string_view utf8, float size);
    // The same line shared, from a cache by font, size and text: drawing a label every frame
    // neither shapes nor copies it again. Null where shape would give nothing.
    std::shared_ptr<const ShapedText> shape_shared(const Font& font, std::string_view utf8, float size);

    // Rasterises a shaped glyph (stroke > 0 gives its outline of that width) into the atlas.
    std::optional<AtlasGlyph> glyph(int face, uint32_t glyph_id, int pixel_size, int stroke);
    const GlyphAtlas& atlas() const { return _atlas; }

    // Unique for the life of the process, unlike the collection's address.
    uint64_t serial() const { return _serial; }
    std::string face_file(int face) const;
    size_t face_count() const { return _faces.size(); }

  private:
    struct Face;
    struct FontEntry {
        FontSpec spec;
        std::vector<int> chain;  // face indices, primary first
    };
    FontCollection();
    std::optional<int> _load_face(const std::string& file, int index);
    int _face_for(FontEntry& entry, char32_t cp, int preferred);
    std::optional<int> _fallback_for(const FontSpec& spec, char32_t cp);
    ShapedText _shape_units(const Font& font, const std::u32string& text);

    uint64_t _serial = 0;
    void* _ft = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> _faces;
    std::map<std::pair<std::string, int>, int> _face_by_file;
    std::vector<FontEntry> _fonts;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, ShapedText> _shape_cache;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>, KeyHash, std::equal_to<>> _sized_cache;
    std::string _key;  // scratch for lookups
    GlyphAtlas _atlas;
};

}  // namespace text
