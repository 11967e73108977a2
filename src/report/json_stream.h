#pragma once
// A JSON writer that appends text as it goes, without building a document tree: the results of
// a large frame are written in time and memory proportional to the text itself. Numbers are
// written in the shortest form that reads back to the same double; a non-finite number becomes
// null. Containers opened with Layout::Lines put each element on its own indented line; those
// opened with Layout::Inline (and everything inside them) stay on one line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vamora {

class JsonStream {
public:
    enum class Layout { Inline, Lines };

    /// Appends to `out`; the caller keeps it alive while the stream is used.
    explicit JsonStream(std::string& out) : out_(out) {}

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

private:
    struct Container {
        bool lines;
        bool empty;
    };
    void Open(char bracket, Layout layout);
    void Close(char bracket);
    /// The separator and line break before a new element of the current container.
    void BeforeValue();
    void AppendNumber(double value);

    std::string& out_;
    std::vector<Container> open_;
    bool afterKey_ = false;
};

}  // namespace vamora
