#pragma once
// Reference-counted engine objects, their owning and weak handles, and the
// end-of-frame release pool that two-phase creation relies on.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Coder;

// Base of every engine object. A new object holds one reference; `create`
// hands that reference to the release pool, which drops it at the end of the
// frame unless something (a parent node, a Ref, a container) retained it.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++refs_; }
    void release();
    // Queues one release for the end of the frame; returns this for chaining.
    Object* autorelease();
    int retainCount() const { return refs_; }

    // A small integer every object carries; screens and objects use it to
    // recognise what a node is without a cast.
    int getObjType() const { return objectType_; }
    void setObjType(int type) { objectType_ = type; }

    // Self-encoding into a saved document. Only a few records take part.
    virtual bool canEncode() const { return false; }
    virtual void encodeWithCoder(Coder& coder) {}

  private:
    template <class T>
    friend class Weak;
    struct Control {
        bool alive = true;
        int weakCount = 0;
    };
    Control* weakControl();

    int refs_ = 1;
    int objectType_ = 0;
    Control* control_ = nullptr;
};

// The document a self-encoding object writes itself into; the saved-document
// class of the platform layer derives from it.
class Coder {
  public:
    virtual ~Coder() = default;
};

// Owning handle: retains what it points at.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() { reset(); }

    // Copy and swap: the copy is made first, so assigning a handle to itself is safe.
    Ref& operator=(const Ref& o) {  // NOLINT(bugprone-unhandled-self-assignment)
        Ref(o).swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        Ref(std::move(o)).swap(*this);
        return *this;
    }
    Ref& operator=(T* p) {
        Ref(p).swap(*this);
        return *this;
    }

    void reset() {
        if (T* p = std::exchange(p_, nullptr)) p->release();
    }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

  private:
    T* p_ = nullptr;
};

// Non-owning handle for delegates, slots and back pointers whose target may
// die first: it reads null once the object is destroyed.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) { assign(p); }
    Weak(const Weak& o) { assign(o.get()); }
    Weak& operator=(const Weak& o) {
        if (this != &o) assign(o.get());
        return *this;
    }
    Weak& operator=(T* p) {
        assign(p);
        return *this;
    }
    ~Weak() { drop(); }

    T* get() const { return (control_ && control_->alive) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

  private:
    void assign(T* p) {
        drop();
        if (!p) return;
        p_ = p;
        control_ = static_cast<Object*>(p)->weakControl();
        ++control_->weakCount;
    }
    void drop() {
        if (control_ && --control_->weakCount == 0 && !control_->alive) delete control_;
        control_ = nullptr;
        p_ = nullptr;
    }

    T* p_ = nullptr;
    Object::Control* control_ = nullptr;
};

// The releases queued by `autorelease`, dropped by the director at the end of
// each frame (and by tests whenever they like).
class ReleasePool {
  public:
    static ReleasePool& get();
    void add(Object* object) { pending_.push_back(object); }
    // Releases everything queued so far, including objects queued while draining.
    void drain();
    std::size_t pendingCount() const { return pending_.size(); }

  private:
    std::vector<Object*> pending_;
};

// Two-phase creation, written once: allocate, `init` with the same arguments,
// and hand the first reference to the release pool. A failed init gives null.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Creation for objects whose init takes no arguments and cannot fail.
template <class T>
T* createPlain() {
    T* object = new T();
    object->autorelease();
    return object;
}

}  // namespace engine
