#pragma once

#include <cstddef>
#include <cstdint>

// Names one life of one slot. A slot's sequence number rises when its tenant dies, so an old id never matches again.
struct LifeId {
    uint32_t slot = 0;
    uint32_t sequence = 0;

    bool IsAlive() const;
};

// The base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeId Life() const { return life_; }

private:
    LifeId life_;
};

[[noreturn]] void AbortOnAbsentHandle(const char* where);

// A pointer that reads as null once its target is destroyed. T may be incomplete wherever the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : LifeId{}) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) AbortOnAbsentHandle(__PRETTY_FUNCTION__);
        return target_;
    }

private:
    T* target_ = nullptr;
    LifeId life_;
};
