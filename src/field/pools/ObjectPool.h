#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/scene/GameObject.h"

// What a pooled item is told when it is taken out and when it is put back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

// Items that are shown and hidden again in place of being made and destroyed. The first taken is the first returned.
template <class T>
class ObjectPool : public Component {
public:
    static constexpr int kInitialSize = 32;

    // Makes one item below the given parent.
    std::function<T&(GameObject& parent)> itemTemplate;
    int initialSize = kInitialSize;
    bool expandable = true;

    T& Get() {
        if (pool.empty()) {
            if (!expandable) throw std::runtime_error(Object().name + " pool empty!");
            MakeItem();
        }
        Handle<T> item = pool.front();
        pool.pop_front();
        item->SetActive(true);
        item->OnSpawn();
        return *item;
    }

    void Return(T& item) {
        item.OnDespawn();
        item.SetActive(false);
        pool.push_back(item);
    }

    int Idle() const { return static_cast<int>(pool.size()); }

protected:
    void OnCreate() override {
        for (int i = 0; i < initialSize; ++i) MakeItem();
    }

private:
    void MakeItem() {
        T& item = itemTemplate(Object());
        item.SetActive(false);
        pool.push_back(item);
    }

    std::deque<Handle<T>> pool;
};
