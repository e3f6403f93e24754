#pragma once

#include <map>
#include <memory>

#include "art/ArtSource.h"
#include "art/Picture.h"

namespace builder {

/// Finds pictures by name, reading each art source when it is first needed. Must outlive their jobs.
class Gallery {
public:
    /// The pictures that a name stands for.
    struct Match {
        std::vector<const Picture*> pictures;
        bool isSequence = false;  ///< The name was that of a group with `data-frames`.
    };

    explicit Gallery(fs::path folder) : folder_(std::move(folder)) {}

    /// Takes "source:id", "source:id-3" or "source:*". `askedAt` is blamed when there is no such picture.
    Match find(const std::string& name, const Place& askedAt);

private:
    /// A top-level group of a source, and its one picture or its frames.
    struct Group {
        std::string id;
        std::vector<Picture> pictures;
        bool isSequence = false;
    };

    const ArtSource& source(const std::string& name, const Place& askedAt);
    void widenScope(const std::string& name, const Place& askedAt, std::vector<const ArtSource*>& scope);
    const std::vector<Group>& groupsOf(const std::string& name, const Place& askedAt);
    static Group readGroup(const std::string& name, const SvgNode& node,
                           const std::vector<const ArtSource*>& scope);

    fs::path folder_;
    std::map<std::string, std::unique_ptr<ArtSource>> sources_;
    std::map<std::string, std::vector<Group>> groups_;
};

}  // namespace builder
