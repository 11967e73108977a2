#pragma once
// A JSON writer that passes its text on as it goes, without building a document tree: the
// results of a large frame are written in time proportional to the text itself, through a
// small buffer that goes to a sink whenever it fills and whenever the outermost value is
// complete. Numbers are
// written in the shortest form that reads back to the same double; a non-finite number becomes
// null. Containers opened with Layout::Lines put each element on its own indented line; those
// opened with Layout::Inline (and everything inside them) stay on one line.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vamora {

class JsonStream {
public:
    enum class Layout { Inline, Lines };

    /// Receives the text in pieces, in order.
    using Sink = std::function<void(std::string_view)>;

    explicit JsonStream(Sink sink) : sink_(std::move(sink)) {}
    /// Appends to `out`; the caller keeps it alive while the stream is used.
    explicit JsonStream(std::string& out)
        : sink_([&out](std::string_view piece) { out.append(piece); }) {}
    /// Passes on what is left; a sink that fails here (while an exception unwinds, say) is not
    /// heard, so callers that must know flush before.
    ~JsonStream() {
        try {
            Flush();
        } catch (...) {
        }
    }
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void BeginObject(Layout layout = Layout::Inline) { Open('{', layout); }
    void EndObject() { Close('}'); }
    void BeginArray(Layout layout = Layout::Inline) { Open('[', layout); }
    void EndArray() { Close(']'); }

    /// The key of the next value in the current object.
    void Key(std::string_view key);
    void Number(double value);
    void Integer(long long value);
    /// UTF-8 text; a byte that does not belong to a valid UTF-8 sequence becomes U+FFFD.
    void String(std::string_view text);

    /// An inline array of the first `n` values of `values`, padded with zeros when it is shorter.
    void NumberArray(const std::vector<double>& values, std::size_t n);
    void NumberArray(const double* values, std::size_t count);

    /// Whether every container opened has been closed.
    bool Complete() const { return open_.empty(); }
    /// Passes what the buffer holds to the sink (emptied first, so a sink that throws is not
    /// given the same text twice).
    void Flush();

private:
    struct Container {
        bool lines;
        bool empty;
    };
    void Open(char bracket, Layout layout);
    void Close(char bracket);
    /// The separator and line break before a new element of the current container.
    void BeforeValue();
    /// After a value: a complete document goes to the sink at once.
    void AfterValue() {
        if (open_.empty()) Flush();
    }
    /// Room for `n` more characters in the buffer.
    void Reserve(std::size_t n) {
        if (static_cast<std::size_t>(end_ - pos_) < n) Flush();
    }
    void Put(char c) {
        Reserve(1);
        *pos_++ = c;
    }
    void Put(std::string_view text);
    /// Writes a number; needs kNumberRoom characters of room.
    void PutNumber(double value);
    static constexpr std::size_t kNumberRoom = 32;

    Sink sink_;
    char buffer_[1 << 16];
    char* pos_ = buffer_;
    char* const end_ = buffer_ + sizeof buffer_;
    std::vector<Container> open_;
    bool afterKey_ = false;
};

}  // namespace vamora
