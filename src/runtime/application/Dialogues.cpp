/*
 * Supplies the dialogs the application layer uses when none are installed, and builds the full
 * text of a result. Callers reach either implementation through DonnerDialoguesApplication, which
 * picks the installed pointer or the headless object at each call. Headless messages go on to the
 * free functions of MessageOzm.h, while the waiting box writes its traces to the log.
 */
#include "runtime/application/Dialogues.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/Messages.h"
#include "controls/socle/MessageOzm.h"

#include <QLoggingCategory>

#include <algorithm>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogDialogues, "orv.dialogues")

class TFichePatienceSansEcran : public IFichePatience
{
public:
    explicit TFichePatienceSansEcran(const QString& ACaption) : FCaption(ACaption) {}
    void Afficher() override {}
    void Masquer() override {}
    void Tracer(const QString& ATexte) override { qCInfo(LogDialogues).noquote() << FCaption << ATexte; }
    // Logs the closing text and returns at once, since there is no button to wait for.
    void TerminerTraitement() override { Tracer(QString::fromUtf8(KMsgFinDeTraitement)); }

private:
    QString FCaption;
};

// No waiting box of its own; the messages take the program's one road (the hooks of
// MessageOzm.h), whose default logs them and answers the default button until the skinned
// boxes are there.
class TDialoguesSansEcran : public IDialoguesApplication
{
public:
    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons) override
    {
        // The qualification is required: the member hides the free function of the same name.
        return ::orv::OzmMessage(true, AMessage, ATitre, AType, ABoutons);
    }
    // A negative delay becomes 0; cast directly, -1 would turn into 4294967295 milliseconds. No
    // answer is available, hence mrNone.
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelaiMs,
                                TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons) override
    {
        ::orv::OzmMessageAvecDelai(AMessage, ATitre, static_cast<uint32_t>(std::max(ADelaiMs, 0)), AType, ABoutons);
        return mrNone;
    }
    Possede<IFichePatience> CreerFichePatience(const QString& ACaption, const QString&, bool, bool,
                                               bool) override
    {
        return FairePossede<TFichePatienceSansEcran>(ACaption);
    }
};

TDialoguesSansEcran GSansEcran;
// Not owned: whoever installs an implementation must put nullptr back before destroying it.
IDialoguesApplication* GDialogues = nullptr;

} // namespace

IDialoguesApplication& DonnerDialoguesApplication()
{
    return GDialogues ? *GDialogues : GSansEcran;
}

void DefinirDialoguesApplication(IDialoguesApplication* ADialogues)
{
    GDialogues = ADialogues;
}

QString TexteCompletResultat(IResultat* AResultat)
{
    if (!AResultat)
        return QString();
    QString texte = AResultat->GetStrMessage();
    const IResultats fils = AResultat->Fils();
    if (!fils.isEmpty()) {
        texte += QStringLiteral("\n\n") + QString::fromUtf8(KMsgDetail);
        // Goes one level down only; sub-results of a sub-result are not written.
        for (const IPtr<IResultat>& f : fils)
            texte += QLatin1Char('\n') + f->GetStrMessage();
    }
    return texte;
}

} // namespace orv
