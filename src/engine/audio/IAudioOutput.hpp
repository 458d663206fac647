#pragma once

namespace Engine {

// Where the mix goes. An output pulls buffers from the renderer (on a device thread or on demand).
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual int SampleRate() const = 0;
    virtual const char* Name() const = 0;
};

} // namespace Engine
