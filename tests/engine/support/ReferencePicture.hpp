#pragma once

// Pictures that tests write and compare with the pictures committed beside them.

#include "engine/render/Image.hpp"

#include <string>

namespace Engine::Testing {

// A path under the build folder's test output (created when missing).
std::string TestOutputPath(const std::string& name);

struct PictureComparison {
    std::string output;    // where the drawn picture was written
    std::string reference; // the committed picture
    bool referenceFound = false;
    bool sameSize = false;
    int differentPixels = 0;
};

// Writes the drawn picture to the test output as name and counts the pixels whose colour differs from
// the reference (a path below the source folder). Alpha is not compared: it is whatever the PNG writer
// kept. With BRINDLEWOOD_UPDATE_REFERENCE set, the reference is replaced by the drawn picture first.
PictureComparison CompareWithReference(const Image& drawn, const std::string& name, const std::string& reference);

} // namespace Engine::Testing
