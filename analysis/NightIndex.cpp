/*
 * Stores a NightIndex as one byte string and reads it back, refusing anything that is not exactly
 * such a string. Values go out in this machine's byte order through Writer. Reader reads them back
 * and checks every read against the bytes left; texts are a 32-bit length followed by their bytes.
 * Each night record holds its marker offset, its label and a flag, followed, when the flag is set,
 * by the end and the figures as laid out by putFigures, which getFigures must read in the same
 * order. A hash over all the preceding bytes closes the string, and nightEnd and figuresOf decide
 * whether stored figures still fit the file.
 */
#include "analysis/NightIndex.h"

#include "analysis/FileBytes.h"
#include <cstring>
#include <string_view>
#include <type_traits>

namespace dormivo {

namespace {

// The first bytes of an index, with the format's version: a change of the
// layout or of how any figure is worked out gives a new version, and the old
// indexes are made again.
constexpr std::string_view kMagic = "DORMIVO-NIGHT-INDEX\n";
constexpr std::uint32_t kVersion = 1;
// Read back as written: an index from a machine of the other byte order is
// not this machine's.
constexpr std::uint32_t kByteOrder = 0x01020304;

class Writer {
public:
    template <typename T> void put(T value) {
        // Copies the object's bytes as they are, which the static_assert limits to trivially
        // copyable types.
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void text(std::string_view text) {
        put(static_cast<std::uint32_t>(text.size()));
        out_ += text;
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    template <typename T> bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // A short read fails without consuming anything, so callers can stop at the first false.
        if (in_.size() < sizeof value)
            return false;
        std::memcpy(&value, in_.data(), sizeof value);
        in_.remove_prefix(sizeof value);
        return true;
    }
    bool text(std::string& value, std::uint32_t most) {
        std::uint32_t size = 0;
        // most bounds the length before any copy, so a damaged length cannot build a huge string.
        // A length past the remaining bytes fails too.
        if (!get(size) || size > most || in_.size() < size)
            return false;
        value.assign(in_.substr(0, size));
        in_.remove_prefix(size);
        return true;
    }
    bool atEnd() const { return in_.empty(); }

private:
    std::string_view in_;
};

// The longest text a decoded index accepts. Night labels are at most 21 bytes, and time labels
// have the shape "[hh:mm:ss]".
constexpr std::uint32_t kLongestText = 64;

void putFigures(Writer& w, const NightFigures& f) {
    // The field order here is the stored format. getFigures reads the same fields in the same
    // order, and changing either changes the format that kVersion names.
    w.put(static_cast<std::uint8_t>(f.status));
    w.put(static_cast<std::int32_t>(f.bucketCount));
    w.put(static_cast<std::int32_t>(f.marks.firstMark));
    w.put(static_cast<std::int32_t>(f.marks.lastMark));
    w.put(static_cast<std::int32_t>(f.rangeStart));
    w.put(static_cast<std::int32_t>(f.rangeEnd));
    w.text(f.startTime);
    w.text(f.endTime);
    const NightTotals& t = f.totals;
    // Ints go out as 32 bits, so their width in the index does not depend on the size of int.
    for (const int v : {t.totalSnoringTime, t.actualSnoringTime, t.actionTime, t.supposableTime})
        w.put(static_cast<std::int32_t>(v));
    // The percentages go out raw, in their own type and width.
    w.put(t.erPercent);
    w.put(t.eisPercent);
    w.put(static_cast<std::uint8_t>(t.totalsValid));
    const NightStatistics& s = f.statistics;
    for (const int v : {s.onPillow, s.snoring, s.snoringOnPillow, s.longestSnoringRun})
        w.put(static_cast<std::int32_t>(v));
    for (const ZoneBuckets& z : s.zones) {
        w.put(static_cast<std::int32_t>(z.onPillow));
        w.put(static_cast<std::int32_t>(z.snoring));
    }
}

bool getInt(Reader& r, int& value) {
    std::int32_t v = 0;
    if (!r.get(v))
        return false;
    value = v;
    return true;
}

bool getFigures(Reader& r, NightFigures& f) {
    std::uint8_t status = 0;
    std::uint8_t valid = 0;
    NightTotals& t = f.totals;
    NightStatistics& s = f.statistics;
    bool ok =
        r.get(status) && status <= static_cast<std::uint8_t>(NightStatus::RecordingChanged) &&
        getInt(r, f.bucketCount) && getInt(r, f.marks.firstMark) && getInt(r, f.marks.lastMark) &&
        getInt(r, f.rangeStart) && getInt(r, f.rangeEnd) && r.text(f.startTime, kLongestText) &&
        r.text(f.endTime, kLongestText) && getInt(r, t.totalSnoringTime) &&
        getInt(r, t.actualSnoringTime) && getInt(r, t.actionTime) && getInt(r, t.supposableTime) &&
        r.get(t.erPercent) && r.get(t.eisPercent) && r.get(valid) && getInt(r, s.onPillow) &&
        getInt(r, s.snoring) && getInt(r, s.snoringOnPillow) && getInt(r, s.longestSnoringRun);
    // ok short-circuits, so no further zone is read after the first failure.
    for (ZoneBuckets& z : s.zones)
        ok = ok && getInt(r, z.onPillow) && getInt(r, z.snoring);
    // These assignments run even after a failed read; decodeNightIndex drops the whole index
    // whenever false comes back.
    f.status = static_cast<NightStatus>(status);
    t.totalsValid = valid != 0;
    return ok;
}

} // namespace

std::int64_t NightIndex::nightEnd(std::size_t position) const {
    // The last night ends at the file's size, so it is the only night whose end moves when the
    // file grows.
    return position + 1 < nights.size() ? nights[position + 1].markerOffset : file.size;
}

const NightFigures* NightIndex::figuresOf(std::size_t position) const {
    // Figures count only while the night's end is still the one they were computed with. For
    // nights at 0 and 500 in a 900-byte file, night 1 stores end 900. If the file grows to 1200,
    // night 1's figures are refused while night 0's stay.
    if (position >= figures.size() || !figures[position] ||
        figures[position]->end != nightEnd(position))
        return nullptr;
    return &figures[position]->figures;
}

std::string encodeNightIndex(const NightIndex& index) {
    Writer w;
    // The magic goes in without a length, so decoding matches it as a plain prefix.
    w.bytes() += kMagic;
    w.put(kVersion);
    w.put(kByteOrder);
    w.put(index.file.device);
    w.put(index.file.inode);
    w.put(index.file.size);
    w.put(index.file.modifiedNs);
    w.put(index.file.tailHash);
    w.put(index.timeZone);
    w.put(static_cast<std::uint64_t>(index.nights.size()));
    for (std::size_t i = 0; i < index.nights.size(); ++i) {
        w.put(index.nights[i].markerOffset);
        w.text(index.nights[i].nightLabel);
        // figures may be shorter than nights; a missing or empty entry is written as not computed.
        const bool computed = i < index.figures.size() && index.figures[i];
        w.put(static_cast<std::uint8_t>(computed));
        if (computed) {
            w.put(index.figures[i]->end);
            putFigures(w, index.figures[i]->figures);
        }
    }
    // The hash covers everything before it, magic included, which is exactly the span
    // decodeNightIndex hashes.
    w.put(fnv1a(w.bytes()));
    return std::move(w.bytes());
}

std::optional<NightIndex> decodeNightIndex(const std::string& bytes) {
    constexpr std::size_t kHashSize = sizeof(std::uint64_t);
    // Bytes too short for the magic and the hash, or with another magic, are no index.
    if (bytes.size() < kMagic.size() + kHashSize || !std::string_view(bytes).starts_with(kMagic))
        return std::nullopt;
    const std::string_view body(bytes.data(), bytes.size() - kHashSize);
    std::uint64_t hash = 0;
    std::memcpy(&hash, bytes.data() + body.size(), kHashSize);
    // Any damaged byte fails here, before a single field is parsed.
    if (hash != fnv1a(body))
        return std::nullopt;
    Reader r(body.substr(kMagic.size()));
    NightIndex index;
    std::uint32_t version = 0;
    std::uint32_t order = 0;
    std::uint64_t count = 0;
    // The identity and time zone are only read here, never compared with the present file or zone.
    if (!r.get(version) || version != kVersion || !r.get(order) || order != kByteOrder ||
        !r.get(index.file.device) || !r.get(index.file.inode) || !r.get(index.file.size) ||
        !r.get(index.file.modifiedNs) || !r.get(index.file.tailHash) || !r.get(index.timeZone) ||
        !r.get(count))
        return std::nullopt;
    // Every night takes some bytes: a count beyond them is damage.
    if (count > body.size())
        return std::nullopt;
    // The resize comes only after the count check, so damage cannot make it allocate more than one
    // entry per body byte.
    index.nights.resize(count);
    index.figures.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t computed = 0;
        if (!r.get(index.nights[i].markerOffset) ||
            !r.text(index.nights[i].nightLabel, kLongestText) || !r.get(computed))
            return std::nullopt;
        if (computed) {
            IndexedFigures figures;
            if (!r.get(figures.end) || !getFigures(r, figures.figures))
                return std::nullopt;
            index.figures[i] = std::move(figures);
        }
    }
    // Trailing bytes mean the count and the records disagree, so the whole index is refused.
    if (!r.atEnd())
        return std::nullopt;
    return index;
}

} // namespace dormivo
