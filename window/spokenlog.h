// A sound backend in front of the window's own that remembers the last sentence asked for, so
// the state dump can tell what the program said even where no sound device plays it.
#pragma once

#include "speech/soundbackend.h"

#include <memory>

namespace velmor {

class TSpokenLog : public TSoundBackend {
public:
    explicit TSpokenLog(std::unique_ptr<TSoundBackend> inner) : inner(std::move(inner)) {}

    // The files of the last sentence or single file played by name.
    const TSentence& LastSpoken() const { return last; }

    bool PlaySentence(const TSentence& files) override {
        last = files;
        return inner->PlaySentence(files);
    }
    bool PlayAsync(const std::string& file) override {
        last = {file};
        return inner->PlayAsync(file);
    }
    bool PlayWhenFree(const TWavSound& sound) override { return inner->PlayWhenFree(sound); }
    bool Playing() const override { return inner->Playing(); }
    void Beep(TBeep kind) override { inner->Beep(kind); }
    void Stop() override { inner->Stop(); }
    void Close() override { inner->Close(); }

private:
    std::unique_ptr<TSoundBackend> inner;
    TSentence last;
};

} // namespace velmor
