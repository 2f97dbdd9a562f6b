#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace termiva {

// Builds indented JSON text. Numbers are written in the shortest form that
// reads back as the same value; a value that is not finite has no JSON form
// and is written as null.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the open object.
    // A key and its value in one call: json.field("ztraty", 50).
    template <typename Value> void field(std::string_view name, const Value& content)
    {
        key(name);
        value(content);
    }
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(double number);
    // A single precision value as its own shortest form, not that of the
    // double it widens to: 0.1f is written 0.1.
    void value(float number);
    void value(std::int64_t number);
    void value(int number) { value(std::int64_t{number}); }
    void value(bool flag);
    void null();

    // The text so far, with a final newline once everything is closed.
    std::string text() const;

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void appendString(std::string_view text);

    std::string m_out;
    std::vector<bool> m_empty;  // per open container: nothing written into it yet
    bool m_afterKey = false;
};

}  // namespace termiva
