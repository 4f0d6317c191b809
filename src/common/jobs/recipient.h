#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace jobs {

// The object a job's news on the way is for (how far it has come), usually a
// page, which may end before the job does (the user went back). Copies may
// travel with the job to its thread; whether the object still lives is asked
// on the application's thread alone, where it ends, so a page that is gone is
// never touched. The job's result comes back through jobs::runThenCallback.
class Recipient {
public:
    explicit Recipient(QObject* object = nullptr);

    // The object while it lives; none once it has ended or when none was given.
    QObject* get() const { return object_ ? object_->data() : nullptr; }

    // Runs `news` on the application's thread in a later turn, if the object
    // still lives then. Any thread may call it.
    void post(std::function<void()> news) const;

private:
    std::shared_ptr<const QPointer<QObject>> object_;
};

}  // namespace jobs
