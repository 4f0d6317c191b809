#pragma once

#include <QFile>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <stop_token>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a file from outside is expected (a backup, a ware list,
// a picture), for the tests that such a path is refused at once. A reader
// that waits on it anyway is let go after a few seconds, its other end
// opened and closed again, so that such a test fails instead of hanging.
class PipeFile {
public:
    explicit PipeFile(QString path) : path_(std::move(path)) {
        const QByteArray name = QFile::encodeName(path_);
        if (::mkfifo(name.constData(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + name.toStdString());
        releaser_ = std::jthread([name](std::stop_token stop) {
            using namespace std::chrono_literals;
            const auto patience = std::chrono::steady_clock::now() + 3s;
            while (!stop.stop_requested()) {
                if (std::chrono::steady_clock::now() > patience) {
                    // Succeeds only while a reader waits.
                    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (writer >= 0) ::close(writer);
                }
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~PipeFile() {
        releaser_.request_stop();
        releaser_.join();
        QFile::remove(path_);
    }
    PipeFile(const PipeFile&) = delete;
    PipeFile& operator=(const PipeFile&) = delete;

    const QString& path() const { return path_; }

private:
    QString path_;
    std::jthread releaser_;
};
