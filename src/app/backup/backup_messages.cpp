/*
 * Turns a failure held in an exception_ptr into the sentence the user reads. backupFailureMessage
 * takes any failure: it first asks backupRefusalMessage, which answers with a whole sentence or
 * nothing, and only then puts the short cause from causeOf into the general not-saved or
 * not-restored sentence. Both tell failures apart by rethrowing them and catching them by type on
 * the spot. The step picks the wording for saving or restoring where the two differ.
 */
#include "backup_messages.h"

#include <QStringList>

#include "app/errors/failure_cause.h"
#include "app/l10n/app_localizations.h"
#include "common/number_format.h"
#include "model/backup_refusal.h"
#include "services/backup/backup_error.h"

namespace app {

namespace {

// The kind of the records of a document's list.
QString kindOf(const std::string& list) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (list == "bills") return texts.backupKindBill();
    if (list == "customers") return texts.customer();
    if (list == "wares") return texts.ware();
    // Two lists share one kind: a record of "credits" is named to the user as a ledger.
    if (list == "ledgers" || list == "credits") return texts.backupKindLedger();
    if (list == "notes") return texts.backupKindNote();
    if (list == "expenses") return texts.backupKindExpense();
    // A list name not matched above, an empty one included, still gets a noun, so the sentence
    // around it stays whole.
    return texts.backupDocumentPart();
}

// A count in the digits of the language in use, grouped by thousands.
QString number(std::size_t count) {
    return AppLocalizations::current().language() == QLocale::Persian
               ? common::addSeparator(double(count))
               : common::DoubleFormatting::withoutTrailingZeros(double(count));
}

// The record a refusal names: its kind and, apart from the sentence around
// it, its id, else its place in its list.
QString recordNamed(const model::BackupRefusal& refusal) {
    const QString kind = kindOf(refusal.list());
    // With no id, number 3 in "bills" gives the bill kind and " #3"; with number 0 the kind stands
    // alone.
    if (refusal.recordId().empty())
        return refusal.number() > 0 ? kind + QStringLiteral(" #") + number(refusal.number()) : kind;
    // U+2068 and U+2069 isolate the id's text direction, so a Latin id inside a Persian sentence
    // keeps its own order and does not shift the words around it.
    return kind + u' ' + QChar(0x2068) + QString::fromStdString(refusal.recordId()) + QChar(0x2069);
}

// Why a backup file was not restored, or a backup not saved, as far as the
// failure tells it.
QString causeOf(const std::exception_ptr& error, BackupStep step) {
    const AppLocalizations& texts = AppLocalizations::current();
    // std::rethrow_exception must not be given null, so a missing failure is answered before the
    // try.
    if (!error) return texts.causeUnknown();
    try {
        std::rethrow_exception(unwrappedJobFailure(error));
    } catch (const services::BackupError& failure) {
        using Fault = services::BackupError::Fault;
        switch (failure.fault()) {
        case Fault::unreadable: return texts.causeUnreadable();
        case Fault::notBackup: return texts.causeNotBackup();
        case Fault::notZip: return texts.causeNotZip();
        case Fault::damagedMember: return texts.causeDamagedMember();
        case Fault::tooLarge: return texts.causeTooLarge();
        case Fault::twoDocuments: return texts.causeTwoDocuments();
        case Fault::unreadableDocument: return texts.causeDocumentForm();
        case Fault::foreignMembers: return texts.causeForeignMembers();
        case Fault::noDocument: return texts.causeNoDocument();
        case Fault::unwritable: return texts.causeUnwritable();
        case Fault::keylessRecord: return texts.causeKeylessRecord();
        case Fault::notStored: return texts.causeNotStored();
        // Has no text of its own: it leaves the switch and reaches the unknown cause at the end.
        case Fault::other: break;
        }
    } catch (const model::RecordError&) {
        // While restoring, a record error points at the document being read; while saving there is
        // no such document to blame, so the unknown cause below answers.
        if (step == BackupStep::restoring) return texts.causeDocumentDamaged();
    } catch (...) {
    }
    return texts.causeUnknown();
}

}  // namespace

std::optional<QString> backupRefusalMessage(const std::exception_ptr& error, BackupStep step) {
    if (!error) return std::nullopt;
    // The general causes are asked first, with LeftUndone telling what was not done; only when
    // they give nothing is the failure's type looked at below.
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
        case model::BackupRefusal::Reason::tooManyRecords:
            // Here number() is the limit, not a place: for "wares" and 500 the text is the ware
            // kind, ", ", the at-most words and 500.
            return texts.restoreTooManyRecords(kindOf(refusal.list()) + QStringLiteral(", ") + texts.atMost() + u' ' +
                                               number(refusal.number()));
        case model::BackupRefusal::Reason::missingField:
            return texts.restoreMissingField(recordNamed(refusal));
        case model::BackupRefusal::Reason::recordTooLarge: {
            // Its number is the bound, not a place: a record is named by its id alone.
            const QString named = refusal.recordId().empty() ? kindOf(refusal.list()) : recordNamed(refusal);
            return step == BackupStep::saving ? texts.backupRecordTooLarge(named) : texts.restoreRecordTooLarge(named);
        }
        }
    } catch (const services::EncryptedDocument&) {
        return texts.restoreEncrypted();
    } catch (const services::BackupFileChanged&) {
        return texts.restoreFileChanged();
    } catch (...) {
    }
    // No message of its own: backupFailureMessage then goes on to the general sentence with
    // causeOf.
    return std::nullopt;
}

QString savedWithPicturesMessage(std::size_t pictures) {
    return AppLocalizations::current().backupSavedWithPictures(number(pictures));
}

QString backupFailureMessage(const std::exception_ptr& error, BackupStep step) {
    if (auto refusal = backupRefusalMessage(error, step)) return *refusal;
    const AppLocalizations& texts = AppLocalizations::current();
    const QString cause = causeOf(error, step);
    return step == BackupStep::saving ? texts.backupNotSavedBecause(cause) : texts.restoreRefusedBecause(cause);
}

QString picturesLeftOutMessage(const std::vector<QString>& names) {
    QStringList shown;
    // Each name is isolated like a record's id, so a name in the other direction cannot pull the
    // commas out of place.
    for (const QString& name : names) shown << QChar(0x2068) + name + QChar(0x2069);
    const AppLocalizations& texts = AppLocalizations::current();
    return texts.picturesLeftOut(shown.join(texts.language() == QLocale::Persian ? QStringLiteral("، ")
                                                                                 : QStringLiteral(", ")));
}

}  // namespace app
