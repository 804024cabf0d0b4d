// Minimal JSON value with sorted object keys and a deterministic pretty printer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flatgen {

// Builds a JSON tree in memory and prints it as indented text. The kind tag alone decides which of
// the stored parts write() reads. Scalars become text when they are built, so printing copies
// numbers and booleans unchanged and escapes only strings and keys. Object members sit in a
// std::map, so they print in byte order of their keys whatever the order of insertion.
class Json {
public:
    enum Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    static Json str(const std::string& s) { Json j; j.kind_ = String; j.text_ = s; return j; }
    static Json num(long long n) { Json j; j.kind_ = Number; j.text_ = std::to_string(n); return j; }
    static Json boolean(bool b) { Json j; j.kind_ = Bool; j.text_ = b ? "true" : "false"; return j; }
    static Json array() { Json j; j.kind_ = Array; return j; }
    static Json object() { Json j; j.kind_ = Object; return j; }

    // Makes the value an object on use, so a fresh Null can be filled at once, even nested as
    // j["a"]["b"]. Looking up a missing key inserts a Null member; has() tests without inserting.
    Json& operator[](const std::string& key) {
        kind_ = Object;
        return members_[key];
    }
    void push(Json v) {
        kind_ = Array;
        items_.push_back(std::move(v));
    }
    bool has(const std::string& key) const { return members_.count(key) != 0; }

    std::string dump() const {
        std::string out;
        write(out, 0);
        out += "\n";
        return out;
    }

private:
    Kind kind_ = Null;
    std::string text_;
    std::vector<Json> items_;
    std::map<std::string, Json> members_;

    static void quote(std::string& out, const std::string& s) {
        out += '"';
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fall under the
        // control-character test below; they pass through unchanged.
        for (unsigned char c : s) {
            if (c == '"') out += "\\\"";
            else if (c == '\\') out += "\\\\";
            else if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c < 0x20) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else out += static_cast<char>(c);
        }
        out += '"';
    }

    void write(std::string& out, int indent) const {
        // The caller has already placed the cursor, so only children and the closing bracket are
        // indented: at indent 2, children get 4 spaces and the bracket 2.
        const std::string pad(indent + 2, ' '), end(indent, ' ');
        switch (kind_) {
        case Null: out += "null"; break;
        case Bool:
        case Number: out += text_; break;
        case String: quote(out, text_); break;
        case Array:
            if (items_.empty()) { out += "[]"; break; }
            out += "[\n";
            for (size_t i = 0; i < items_.size(); i++) {
                out += pad;
                items_[i].write(out, indent + 2);
                out += i + 1 < items_.size() ? ",\n" : "\n";
            }
            out += end + "]";
            break;
        case Object: {
            if (members_.empty()) { out += "{}"; break; }
            out += "{\n";
            size_t i = 0;
            for (const auto& [k, v] : members_) {
                out += pad;
                quote(out, k);
                out += ": ";
                v.write(out, indent + 2);
                out += ++i < members_.size() ? ",\n" : "\n";
            }
            out += end + "}";
            break;
        }
        }
    }
};

} // namespace flatgen
