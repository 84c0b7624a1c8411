#pragma once
#include <memory>
#include <string>

namespace rt {

// Base of every runtime object. Carries a life token so registries can hold an
// object weakly even while it is still being constructed (before
// shared_from_this works) or when it is not owned by a shared_ptr at all.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Full dotted class name ("ui.f1.UCamera"); art-only symbols report their
    // symbol name. Falls back to the C++ type name.
    virtual std::string className() const;
    void setClassName(std::string name) { className_ = std::move(name); }

    std::weak_ptr<void> lifeToken() const { return life_; }
    // Whether a token kept from lifeToken() is this object's, and not that of
    // one gone before it at the same address.
    bool holdsToken(const std::weak_ptr<void>& token) const {
        return !token.expired() && !token.owner_before(life_) && !life_.owner_before(token);
    }

    // Runs after every constructor, when virtual calls reach the real class;
    // the class registry calls it before handing the object out.
    virtual void onConstructed() {}

    // A strong reference when the object is owned by a shared_ptr; empty
    // during construction or for unmanaged objects.
    std::shared_ptr<Object> keepAlive() { return weak_from_this().lock(); }

private:
    std::shared_ptr<char> life_;
    std::string className_;
};

// Weak handle to any runtime object: get() is null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->lifeToken();
    }
    Weak(const std::shared_ptr<T>& p) : Weak(p.get()) {}
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    std::shared_ptr<T> lock() const {
        T* p = get();
        if (!p) return nullptr;
        auto s = static_cast<Object*>(p)->keepAlive();
        return s ? std::shared_ptr<T>(s, p) : nullptr;
    }
    bool expired() const { return token_.expired(); }
    const void* raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace rt
