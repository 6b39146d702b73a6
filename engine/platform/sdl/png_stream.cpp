// PNG writing row by row through zlib: the picture is asked for in small bands, never held whole.
#include "engine/platform/sdl/png_stream.h"

#ifdef ABJAD_HAVE_ZLIB
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine::sdl {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kPixelBytes = 4;

// Why the last write failed, from errno (cleared before it).
std::string CannotWrite() {
    const int why = errno;
    return std::string("cannot write: ") + (why ? std::strerror(why) : "write error");
}

void PutBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

int Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Filters `row` against `above` with filter `Type` into out (its type byte first). Returns the sum
// of the filtered bytes taken as signed, the usual guess at how well a row deflates, or stops early
// once it passes `give_up` (a row already filtered smaller).
template <int Type>
std::uint64_t Filter(const std::uint8_t* row, const std::uint8_t* above, std::size_t stride, std::uint8_t* out,
                     std::uint64_t give_up) {
    out[0] = static_cast<std::uint8_t>(Type);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < stride; ++i) {
        const int left = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
        const int up = above[i];
        int guess = 0;
        if constexpr (Type == 1) guess = left;
        if constexpr (Type == 2) guess = up;
        if constexpr (Type == 3) guess = (left + up) / 2;
        if constexpr (Type == 4) guess = Paeth(left, up, i >= kPixelBytes ? above[i - kPixelBytes] : 0);
        const auto filtered = static_cast<std::uint8_t>(row[i] - guess);
        out[i + 1] = filtered;
        sum += static_cast<std::uint64_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered))));
        if (sum > give_up) return sum;
    }
    return sum;
}

using RowFilter = std::uint64_t (*)(const std::uint8_t*, const std::uint8_t*, std::size_t, std::uint8_t*, std::uint64_t);
constexpr RowFilter kFilters[] = {Filter<0>, Filter<1>, Filter<2>, Filter<3>, Filter<4>};  // none, sub, up, average, Paeth

class Writer {
public:
    Writer(std::FILE* file, std::string& error) : file_(file), error_(error), buffer_(kChunkBytes) {}
    ~Writer() {
        if (started_) deflateEnd(&z_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Start() {
        // The compression libpng uses by default: files about as small as before, at the same speed.
        if (deflateInit2(&z_, 6, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) {
            error_ = "cannot start compressing";
            return false;
        }
        started_ = true;
        z_.next_out = buffer_.data();
        z_.avail_out = static_cast<uInt>(buffer_.size());
        return true;
    }

    // Compresses `size` bytes, or with Z_FINISH the end of the stream, writing each full buffer out.
    bool Deflate(const std::uint8_t* data, std::size_t size, int flush) {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = static_cast<uInt>(size);
        for (;;) {
            const int result = deflate(&z_, flush);
            if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && z_.avail_out != 0)) {
                error_ = "cannot compress";
                return false;
            }
            const bool done = flush == Z_FINISH ? result == Z_STREAM_END : z_.avail_in == 0;
            if (z_.avail_out == 0 || (done && flush == Z_FINISH)) {
                const std::size_t filled = buffer_.size() - z_.avail_out;
                if (filled > 0 && !Chunk("IDAT", buffer_.data(), filled)) return false;
                z_.next_out = buffer_.data();
                z_.avail_out = static_cast<uInt>(buffer_.size());
            }
            if (done) return true;
        }
    }

    bool Chunk(const char* type, const std::uint8_t* data, std::size_t size) {
        std::uint8_t head[8];
        PutBigEndian(head, static_cast<std::uint32_t>(size));
        std::memcpy(head + 4, type, 4);
        uLong crc = crc32(0, head + 4, 4);
        if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
        std::uint8_t tail[4];
        PutBigEndian(tail, static_cast<std::uint32_t>(crc));
        return Put(head, sizeof head) && Put(data, size) && Put(tail, sizeof tail);
    }

    bool Put(const void* data, std::size_t size) {
        errno = 0;
        if (size == 0 || std::fwrite(data, 1, size, file_) == size) return true;
        return Failed();
    }

    // Everything written reached the file (stdio keeps the last few kilobytes until now).
    bool Flush() {
        errno = 0;
        return std::fflush(file_) == 0 && !std::ferror(file_) ? true : Failed();
    }

private:
    bool Failed() {
        error_ = CannotWrite();
        return false;
    }

    std::FILE* file_;
    std::string& error_;
    std::vector<std::uint8_t> buffer_;
    z_stream z_{};
    bool started_ = false;
};

}  // namespace

bool WritePng(std::FILE* file, int width, int height, const PngRows& rows, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "a picture of no pixels";
        return false;
    }
    Writer out(file, error);
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::uint8_t header[13];
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;   // bits a channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // the five filters, chosen per row
    header[12] = 0;  // not interlaced
    if (!out.Put(kSignature, sizeof kSignature) || !out.Chunk("IHDR", header, sizeof header) || !out.Start())
        return false;

    const std::size_t stride = static_cast<std::size_t>(width) * kPixelBytes;
    const int bandRows = std::min(height, kPngBandRows);
    std::vector<std::uint8_t> band(stride * static_cast<std::size_t>(bandRows));
    std::vector<std::uint8_t> above(stride, 0);  // the row over the band's first (none over the picture's)
    std::vector<std::uint8_t> trial(stride + 1), best(stride + 1);
    for (int first = 0; first < height; first += bandRows) {
        const int count = std::min(bandRows, height - first);
        if (!rows(first, count, band.data(), error)) return false;
        for (int r = 0; r < count; ++r) {
            const std::uint8_t* row = band.data() + stride * static_cast<std::size_t>(r);
            const std::uint8_t* over = r == 0 ? above.data() : row - stride;
            std::uint64_t smallest = UINT64_MAX;
            for (RowFilter filter : kFilters) {
                const std::uint64_t sum = filter(row, over, stride, trial.data(), smallest);
                if (sum < smallest) {
                    smallest = sum;
                    trial.swap(best);
                }
            }
            if (!out.Deflate(best.data(), best.size(), Z_NO_FLUSH)) return false;
        }
        std::memcpy(above.data(), band.data() + stride * static_cast<std::size_t>(count - 1), stride);
    }
    return out.Deflate(nullptr, 0, Z_FINISH) && out.Chunk("IEND", nullptr, 0) && out.Flush();
}

bool WritePngFile(const std::string& path, int width, int height, const PngRows& rows, std::string& error) {
    const std::filesystem::path target(path);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = CannotWrite() + " (" + path + ")";
        return false;
    }
    fchmod(fd, 0644);  // a picture like any other, not mkstemp's private file
    std::FILE* file = fdopen(fd, "wb");
    bool ok = file != nullptr;
    if (!ok) {
        error = CannotWrite();
        close(fd);
    } else {
        ok = WritePng(file, width, height, rows, error);
        errno = 0;
        if (std::fclose(file) != 0 && ok) {
            ok = false;
            error = CannotWrite();
        }
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = CannotWrite();
    }
    if (!ok) {
        std::remove(temp.c_str());
        error += " (" + path + ")";
    }
    return ok;
}

}  // namespace engine::sdl

#endif  // ABJAD_HAVE_ZLIB
