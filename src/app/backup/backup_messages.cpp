#include "backup_messages.h"

#include <QStringList>

#include "app/errors/failure_cause.h"
#include "app/l10n/app_localizations.h"
#include "model/backup_refusal.h"
#include "services/backup/backup_error.h"

namespace app {

namespace {

// The record a refusal names: its kind and, apart from the sentence around
// it, its id.
QString recordNamed(const model::BackupRefusal& refusal) {
    const AppLocalizations& texts = AppLocalizations::current();
    const std::string& list = refusal.list();
    QString kind = texts.backupDocumentPart();
    if (list == "bills") kind = texts.backupKindBill();
    if (list == "customers") kind = texts.customer();
    if (list == "wares") kind = texts.ware();
    if (list == "ledgers" || list == "credits") kind = texts.backupKindLedger();
    if (list == "notes") kind = texts.backupKindNote();
    if (list == "expenses") kind = texts.backupKindExpense();
    if (refusal.recordId().empty()) return kind;
    return kind + u' ' + QChar(0x2068) + QString::fromStdString(refusal.recordId()) + QChar(0x2069);
}

}  // namespace

std::optional<QString> backupRefusalMessage(const std::exception_ptr& error, BackupStep step) {
    if (!error) return std::nullopt;
    if (auto cause = failureCauseMessage(error, step == BackupStep::saving ? LeftUndone::backupNotWritten
                                                                           : LeftUndone::nothingRestored))
        return cause;
    const AppLocalizations& texts = AppLocalizations::current();
    try {
        std::rethrow_exception(error);
    } catch (const model::BackupRefusal& refusal) {
        switch (refusal.reason()) {
        case model::BackupRefusal::Reason::textTooLong:
            return step == BackupStep::saving ? texts.backupTextTooLong(recordNamed(refusal))
                                              : texts.restoreTextTooLong(recordNamed(refusal));
        case model::BackupRefusal::Reason::duplicateKey:
            return texts.restoreDuplicateKey(QChar(0x2068) + QString::fromStdString(refusal.key()) + QChar(0x2069));
        }
    } catch (const services::EncryptedDocument&) {
        return texts.restoreEncrypted();
    } catch (...) {
    }
    return std::nullopt;
}

QString picturesLeftOutMessage(const std::vector<QString>& names) {
    QStringList shown;
    for (const QString& name : names) shown << QChar(0x2068) + name + QChar(0x2069);
    const AppLocalizations& texts = AppLocalizations::current();
    return texts.picturesLeftOut(shown.join(texts.language() == QLocale::Persian ? QStringLiteral("، ")
                                                                                 : QStringLiteral(", ")));
}

}  // namespace app
