#pragma once

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/errors/error_handler.h"
#include "app/paths/address.h"
#include "app/ui_context.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "../support/shared_store.h"

// A page context that remembers the bars it was asked to show; its page can
// be closed while the context stays to be looked at.
class FakeContext : public app::UiContext {
public:
    explicit FakeContext(std::optional<QString> route) : route_(std::move(route)) {}
    std::optional<QString> pageRouteName() const override { return route_; }
    void queueSnackBar(const QString& text, app::SnackType type) override { bars.emplace_back(text, type); }
    QObject* lifetime() override { return page_.get(); }
    void closePage() { page_.reset(); }

    std::vector<std::pair<QString, app::SnackType>> bars;

private:
    std::optional<QString> route_;
    std::unique_ptr<QObject> page_ = std::make_unique<QObject>();
};

// Collects the diagnostic lines printed while it lives, with the
// application's debug lines turned on unless asked for as a user runs it.
class PrintedLines {
public:
    enum class Debug { on, asShipped };
    explicit PrintedLines(Debug debug = Debug::on) {
        lines_.clear();
        if (debug == Debug::on) QLoggingCategory::setFilterRules(QStringLiteral("tarvo.*.debug=true"));
        previous_ = qInstallMessageHandler(&PrintedLines::collect);
    }
    ~PrintedLines() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    const QStringList& lines() const { return lines_; }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& line) { lines_ << line; }
    static inline QStringList lines_;
    QtMessageHandler previous_;
};

// A temporary documents folder and an open "bug_db", both fresh for each test.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared_store::registerRecordAdapters();
        ASSERT_TRUE(dir_.isValid());
        app::AppPaths::setDocumentsRoot(path("docs"));
        bugs_ = dorv::Dorv().openBox<model::Bug>(services::box_names::kBugs, path("store").toStdString());
        log_.emplace(services::Boxes(dorv::Dorv()).box(services::kBugBox));
    }
    void TearDown() override {
        log_.reset();
        bugs_.impl().close();
    }

    QString path(const QString& relative) const { return dir_.path() + "/" + relative; }
    std::vector<std::shared_ptr<const model::Bug>> entries() const { return bugs_.values(); }

    dorv::Box<model::Bug> bugs_;

private:
    QTemporaryDir dir_;
    std::optional<app::ErrorLog> log_;
};
