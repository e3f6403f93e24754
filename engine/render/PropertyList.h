#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

/// A value in an XML property list. Asking one for what it is not throws Malformed.
class Property {
public:
    struct Malformed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Property(std::string key, const tinyxml2::XMLElement& element)
        : key_(std::move(key)), element_(&element) {}

    const std::string& key() const { return key_; }
    /// Of a string or a number.
    std::string text() const;
    /// Between `fewest` and `most` numbers, separated by spaces.
    std::vector<float> numbers(std::size_t fewest, std::size_t most) const;
    float number() const { return numbers(1, 1).front(); }
    bool flag() const;
    /// Of a dictionary, in the file's order.
    std::vector<Property> entries() const;

    /// Throws Malformed, naming this value's line and key.
    [[noreturn]] void reject(const std::string& reason) const;

private:
    std::string key_;
    const tinyxml2::XMLElement* element_;
};

/// Hands the top dictionary of a resource file to `read`. When the file is missing, is no property list or is
/// rejected by `read`, one error names it and the result is false. May be called from any thread.
bool readPropertyList(const std::string& file, const std::function<void(const Property&)>& read);

/// The path of a file that another names as its neighbour.
std::string pathBeside(const std::string& file, const std::string& neighbour);

}  // namespace engine
