// Subjects that tell observers of their changes. Neither owns the other, and either may go at any time, even in the
// middle of a notification.
#pragma once

#include <memory>
#include <vector>

class ISubject;

class IObserver {
public:
    IObserver() = default;
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() = default;

    virtual void Update(ISubject* subject) = 0;

private:
    friend class CSubjectBase;

    /// Owns nothing: subjects watch it expire.
    const std::shared_ptr<IObserver> lifeline_{this, [](IObserver*) {}};
};

class ISubject {
public:
    virtual ~ISubject() = default;

    virtual void AddObserver(IObserver* observer) = 0;
    virtual void RemoveObserver(IObserver* observer) = 0;
    virtual void Notify() = 0;
};

/// The virtual base of the typed observer interfaces, so that an object with several of them is one observer.
class CObserverBase : public IObserver {
public:
    void Update(ISubject*) override {}
};

class CSubjectBase : public ISubject {
public:
    CSubjectBase() = default;
    CSubjectBase(const CSubjectBase&) = delete;
    CSubjectBase& operator=(const CSubjectBase&) = delete;

    void AddObserver(IObserver* observer) override;
    void RemoveObserver(IObserver* observer) override;
    void Notify() override;

protected:
    /// Calls `tell` with each observer that is a `Listener`, in the order of registration, but not with one that
    /// joins or leaves meanwhile. False when an observer destroyed this subject, which ends the walk.
    template <class Listener, class Tell>
    bool tellEach(Tell tell) {
        const std::weak_ptr<Observers> alive = observers_;
        for (const auto& entry : Observers{*observers_}) {
            IObserver* observer = entry.lock().get();
            auto* listener = dynamic_cast<Listener*>(observer);
            if (listener && isObservedBy(observer)) tell(*listener);
            if (alive.expired()) return false;
        }
        return true;
    }

private:
    using Observers = std::vector<std::weak_ptr<IObserver>>;

    bool isObservedBy(const IObserver* observer) const;

    const std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};
