/*
 * Codes a game session into a compact stream of tagged pieces and reads such a stream back. A file
 * is a magic line followed by one zlib stream: the start, then for each frame its events, the
 * frame itself and sometimes a checksum, and at last an end or a stop. Writer and reader carry the
 * same running state, the last frame duration and the last whole-pixel position, so a piece has
 * meaning only after those before it. Any change to how a piece is written needs the same change
 * where it is read.
 */
#include "app/ReplayFile.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace app {
namespace {

/// What each piece of the session starts with. Values are the file's: new ones go at the end.
enum class Token : uint8_t {
    // Counting from 1 keeps zero free, which is also what Reader::byte gives past the end.
    Start = 1,
    Frame,         ///< a frame of a new duration, as float bits
    FrameAsBefore, ///< a frame as long as the one before
    Input,         ///< a raw input: its kind, then what that kind carries
    Answer,        ///< an SDK answer: its kind and yes or no
    Day,
    SaveProblem,
    Checksum,
    End,
    Stopped,
};

void putByte(std::vector<uint8_t>& out, uint8_t b) { out.push_back(b); }

// Seven bits to a byte, lowest first; a set high bit says that more follow. 300 becomes 0xAC 0x02,
// and 0 still takes one byte.
void putVarint(std::vector<uint8_t>& out, uint64_t v) {
    for (; v >= 0x80; v >>= 7)
        out.push_back(uint8_t(v | 0x80));
    out.push_back(uint8_t(v));
}

// Folds the sign into the lowest bit, so that 0, -1, 1, -2 become 0, 1, 2, 3. Small negative
// differences thus stay short as varints, where a plain cast would take ten bytes.
uint64_t zigzag(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }
// The inverse: 3 gives 1 ^ -1, which is -2.
int64_t unzigzag(uint64_t v) { return int64_t(v >> 1) ^ -int64_t(v & 1); }

// Lowest byte first on every machine, as Reader::u32 expects.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// The exact bits, so that a replayed frame gets the very duration that was recorded.
void putFloat(std::vector<uint8_t>& out, float v) { putU32(out, std::bit_cast<uint32_t>(v)); }

// The leading byte tells no file (0) from an empty one (1, then a size of 0).
void putBytes(std::vector<uint8_t>& out, const std::optional<std::vector<uint8_t>>& bytes) {
    putByte(out, bytes ? 1 : 0);
    if (!bytes) return;
    putVarint(out, bytes->size());
    out.insert(out.end(), bytes->begin(), bytes->end());
}

/// Whether a coordinate is a whole number of pixels, as the mouse gives them: those are coded as
/// small differences, the rest as their exact bits.
bool whole(float v) { return std::fabs(v) < 1e6f && std::nearbyint(v) == v; }

/// Reads the pieces back; any read past the end marks the reader short.
class Reader {
public:
    // Keeps a view only: the bytes must outlive the reader.
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    bool shortOfBytes() const { return short_; }

    // Past the end it gives 0 and marks the reader short instead of failing, so callers can read a
    // whole piece and check shortOfBytes once afterwards.
    uint8_t byte() {
        if (atEnd()) {
            short_ = true;
            return 0;
        }
        return bytes_[at_++];
    }
    uint64_t varint() {
        uint64_t v = 0;
        // Ten bytes at the most, so that damaged input whose high bits are all set cannot shift
        // beyond the 64 bits.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = byte();
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        return v;
    }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(byte()) << (8 * i);
        return v;
    }
    float real() { return std::bit_cast<float>(u32()); }
    std::optional<std::vector<uint8_t>> bytes() {
        // None can also mean a shortage below; only shortOfBytes tells the two apart.
        if (byte() == 0) return std::nullopt;
        const uint64_t n = varint();
        // The length comes from the file, so it is held against what is left before anything is
        // allocated. Subtracting avoids the overflow that at_ + n could have with a huge n.
        if (n > bytes_.size() - std::min(at_, bytes_.size())) {
            short_ = true;
            return std::nullopt;
        }
        std::vector<uint8_t> v(bytes_.begin() + long(at_), bytes_.begin() + long(at_ + n));
        at_ += n;
        return v;
    }

private:
    std::span<const uint8_t> bytes_;
    // Never passes the size of bytes_, since both places that advance it check first.
    size_t at_ = 0;
    // Once set it stays set.
    bool short_ = false;
};

/// The decompressed session; a file cut short (the process killed) gives what it holds up to the
/// last whole flush.
std::optional<std::vector<uint8_t>> inflateAll(std::span<const uint8_t> packed) {
    // Zeroed fields make zlib use its own allocator.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t chunk[1 << 15];
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    int status = Z_OK;
    // inflate returns Z_OK as long as it makes progress, and each turn keeps what it put into the
    // chunk; 40000 bytes of output need at least two turns. Any status but a finished stream or
    // used-up input gives none at the end, even if some bytes came out.
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_in == 0) status = Z_STREAM_END; // cut short
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

/// Whether a raw input carries a finger and a position, a button's number, an amount or nothing.
enum class Carries { Touch, Finger, Code, Amount, Nothing };

// Asked by both the coder and the reader, so that they agree on what follows the kind byte. A new
// kind that carries something needs a case here.
Carries carriedBy(engine::RawInput::Kind kind) {
    using K = engine::RawInput::Kind;
    switch (kind) {
    case K::TouchDown:
    case K::TouchMove:
    case K::TouchUp:
        return Carries::Touch;
    case K::TouchCancel:
        return Carries::Finger;
    case K::KeyPress:
    case K::KeyRelease:
    case K::PadPress:
    case K::PadRelease:
        return Carries::Code;
    case K::PadStick:
        return Carries::Amount;
    case K::SpaceKey:
    case K::FocusLost:
        break;
    }
    // A kind number from a file that matches no case also ends up here and reads nothing more.
    return Carries::Nothing;
}

// Mirrors SessionCoder::input and position. lastX and lastY are the caller's, since they run on
// from one input to the next.
engine::RawInput readInput(Reader& r, int& lastX, int& lastY) {
    engine::RawInput input;
    input.kind = engine::RawInput::Kind(r.byte());
    const Carries carries = carriedBy(input.kind);
    if (carries == Carries::Nothing) return input;
    if (carries == Carries::Code) {
        input.code = int(r.varint());
        return input;
    }
    if (carries == Carries::Amount) {
        input.amount = r.real();
        return input;
    }
    input.fingerId = int(unzigzag(r.varint()));
    if (carries == Carries::Finger) return input;
    const uint64_t head = r.varint();
    // A set lowest bit announces two exact floats. They leave lastX and lastY alone, as the coder
    // does, so the next difference still counts from the last whole-pixel position.
    if (head & 1) {
        input.position.x = r.real();
        input.position.y = r.real();
        return input;
    }
    lastX += int(unzigzag(head >> 1));
    lastY += int(unzigzag(r.varint()));
    input.position = {float(lastX), float(lastY)};
    return input;
}

} // namespace

// Has to be the first call: readReplay refuses a session that begins with anything else.
void SessionCoder::start(const SessionStart& s) {
    putByte(out_, uint8_t(Token::Start));
    putVarint(out_, s.seed);
    putVarint(out_, uint64_t(s.day));
    putVarint(out_, uint64_t(s.scene));
    putByte(out_, s.tutorialDone ? 1 : 0);
    // Three states in one byte: 0 not known, 1 fails, 2 succeeds.
    putByte(out_, s.storedSignIn ? (*s.storedSignIn ? 2 : 1) : 0);
    putBytes(out_, s.saveFile);
}

void SessionCoder::event(const SessionEvent& event) {
    if (const auto* input = std::get_if<engine::RawInput>(&event)) return this->input(*input);
    if (const auto* answer = std::get_if<engine::SdkAnswer>(&event)) {
        putByte(out_, uint8_t(Token::Answer));
        putByte(out_, uint8_t(answer->kind));
        putByte(out_, answer->yes ? 1 : 0);
    } else if (const auto* day = std::get_if<DayChange>(&event)) {
        putByte(out_, uint8_t(Token::Day));
        putVarint(out_, uint64_t(day->day));
    } else if (const auto* problem = std::get_if<SaveProblemChange>(&event)) {
        putByte(out_, uint8_t(Token::SaveProblem));
        putVarint(out_, uint64_t(problem->problem));
    }
}

void SessionCoder::input(const engine::RawInput& input) {
    const bool move = input.kind == engine::RawInput::Kind::TouchMove;
    // The offsets match only if nothing was coded since that move, because any other piece would
    // have lengthened out_. Moves of two fingers in turn therefore all stay.
    if (move && lastMove_ && lastMove_->finger == input.fingerId && lastMove_->end == out_.size()) {
        out_.resize(lastMove_->at);
        // Positions are coded as differences, so dropping a move must also bring back the position
        // before it. With x going 100, 105, 112, the +5 is dropped and +12 is coded; without this
        // line it would be +7 and the reader would land on 107.
        lastX_ = lastMove_->x, lastY_ = lastMove_->y;
    }
    // Taken before any byte is written, so that it describes the state to return to; the end is
    // filled in once the move is coded.
    const LastMove before{out_.size(), input.fingerId, lastX_, lastY_, 0};
    putByte(out_, uint8_t(Token::Input));
    putByte(out_, uint8_t(input.kind));
    const Carries carries = carriedBy(input.kind);
    if (carries == Carries::Nothing) return;
    if (carries == Carries::Code) return putVarint(out_, uint64_t(input.code));
    if (carries == Carries::Amount) return putFloat(out_, input.amount);
    putVarint(out_, zigzag(input.fingerId));
    if (carries == Carries::Finger) return;
    position(input.position);
    if (move) {
        lastMove_ = before;
        lastMove_->end = out_.size();
    }
}

void SessionCoder::position(engine::Vec2 at) {
    // One fractional coordinate sends both as floats: (10.5, 20) becomes the marker 1 and eight
    // bytes.
    if (!whole(at.x) || !whole(at.y)) {
        putVarint(out_, 1);
        putFloat(out_, at.x);
        putFloat(out_, at.y);
        return;
    }
    const int x = int(at.x), y = int(at.y);
    // The shift leaves the lowest bit clear, which marks a difference. From (100, 50) to (97, 52),
    // x differs by -3, zigzag 5, written as 10; y differs by 2, written as 4.
    putVarint(out_, zigzag(x - lastX_) << 1);
    putVarint(out_, zigzag(y - lastY_));
    lastX_ = x, lastY_ = y;
}

// Closes the events coded since the frame before: the reader gives them to this one. At a steady
// rate a frame costs a single byte; lastSeconds_ starts at -1, so that the first real duration is
// written in full.
void SessionCoder::frame(float seconds) {
    if (seconds == lastSeconds_) return putByte(out_, uint8_t(Token::FrameAsBefore));
    putByte(out_, uint8_t(Token::Frame));
    putFloat(out_, seconds);
    lastSeconds_ = seconds;
}

// Belongs to the frame coded just before it.
void SessionCoder::checksum(uint32_t value) {
    putByte(out_, uint8_t(Token::Checksum));
    putU32(out_, value);
}

void SessionCoder::end(const SessionEnd& e) {
    putByte(out_, uint8_t(Token::End));
    putU32(out_, e.checksum);
    putVarint(out_, uint64_t(e.scene));
    putBytes(out_, e.saveFile);
}

void SessionCoder::stopped() { putByte(out_, uint8_t(Token::Stopped)); }

std::vector<uint8_t> replayFileBytes(const Replay& replay) {
    std::vector<uint8_t> coded;
    SessionCoder coder(coded);
    coder.start(replay.start);
    for (const RecordedFrame& frame : replay.frames) {
        for (const SessionEvent& event : frame.events)
            coder.event(event);
        coder.frame(frame.seconds);
        if (frame.checksum) coder.checksum(*frame.checksum);
    }
    if (replay.end) coder.end(*replay.end);
    if (replay.stoppedByFault) coder.stopped();
    std::vector<uint8_t> file(kReplayMagic.begin(), kReplayMagic.end());
    // The largest size the packed data can take. compress2 then lowers packed to the real size,
    // and the second resize cuts the file to it.
    uLongf packed = compressBound(uLong(coded.size()));
    file.resize(file.size() + packed);
    compress2(file.data() + kReplayMagic.size(), &packed, coded.data(), uLong(coded.size()), Z_BEST_COMPRESSION);
    file.resize(kReplayMagic.size() + packed);
    return file;
}

std::optional<Replay> readReplay(std::span<const uint8_t> file, std::string& why) {
    // The size is checked first, since std::equal would otherwise read past a short file.
    if (file.size() < kReplayMagic.size() || !std::equal(kReplayMagic.begin(), kReplayMagic.end(), file.begin(),
                                                         [](char a, uint8_t b) { return uint8_t(a) == b; })) {
        why = "not a Duskvale replay";
        return std::nullopt;
    }
    const std::optional<std::vector<uint8_t>> session = inflateAll(file.subspan(kReplayMagic.size()));
    if (!session) {
        why = "the replay is damaged";
        return std::nullopt;
    }
    Reader r(*session);
    Replay replay;
    if (Token(r.byte()) != Token::Start) {
        why = "the replay has no start";
        return std::nullopt;
    }
    SessionStart& s = replay.start;
    s.seed = r.varint();
    s.day = int(r.varint());
    s.scene = int(r.varint());
    s.tutorialDone = r.byte() != 0;
    const uint8_t signIn = r.byte();
    // A 0 leaves the answer unset, meaning not known.
    if (signIn) s.storedSignIn = signIn == 2;
    s.saveFile = r.bytes();
    // Gathers events until the frame they belong to arrives.
    RecordedFrame next;
    float seconds = 0;
    int lastX = 0, lastY = 0;
    // Stops at the first end or stop piece and leaves unread whatever follows.
    while (!r.atEnd() && !r.shortOfBytes() && !replay.end && !replay.stoppedByFault) {
        switch (Token(r.byte())) {
        case Token::Frame:
            seconds = r.real();
            [[fallthrough]];
        case Token::FrameAsBefore:
            // A file cut short within a piece keeps only the pieces it holds whole.
            if (r.shortOfBytes()) break;
            next.seconds = seconds;
            // Moves the gathered events out with the frame and leaves next empty for the following
            // one.
            replay.frames.push_back(std::exchange(next, {}));
            break;
        case Token::Input:
            // An event cut short needs no check: the reader is then short, the loop ends, and next
            // does not join the frames.
            next.events.emplace_back(readInput(r, lastX, lastY));
            break;
        case Token::Answer: {
            const auto kind = engine::SdkAnswer::Kind(r.byte());
            next.events.emplace_back(engine::SdkAnswer{kind, r.byte() != 0});
            break;
        }
        case Token::Day:
            next.events.emplace_back(DayChange{int(r.varint())});
            break;
        case Token::SaveProblem:
            next.events.emplace_back(SaveProblemChange{int(r.varint())});
            break;
        case Token::Checksum: {
            const uint32_t checksum = r.u32();
            // Without a frame before it, a checksum has nothing to belong to and is dropped.
            if (replay.frames.empty() || r.shortOfBytes()) break;
            replay.frames.back().checksum = checksum;
            break;
        }
        case Token::End: {
            SessionEnd e;
            e.checksum = r.u32();
            e.scene = int(r.varint());
            e.saveFile = r.bytes();
            // A half-written end counts as none, just as if the session had been cut off before
            // it.
            if (!r.shortOfBytes()) replay.end = e;
            break;
        }
        case Token::Stopped:
            replay.stoppedByFault = true;
            break;
        default:
            // The length of an unknown piece cannot be told, so nothing after it could be read
            // either.
            why = "the replay is damaged";
            return std::nullopt;
        }
    }
    // A frame's events without the frame itself: the process ended between the two.
    return replay;
}

// Binary mode keeps the compressed bytes from being altered as line ends on platforms that
// translate them.
std::optional<Replay> readReplayFile(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return readReplay(bytes, why);
}

} // namespace app
