#pragma once
#include <string>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// The system clipboard while SDL's video is up; before that (and offscreen)
// a clipboard of the program's own.
class DesktopClipboard : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    std::string own_;
};

// For tests.
class MemoryClipboard : public Clipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine
