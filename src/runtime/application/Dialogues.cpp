#include "runtime/application/Dialogues.h"

#include "runtime/application/Messages.h"

#include <QLoggingCategory>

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
    void TerminerTraitement() override { Tracer(QString::fromUtf8(KMsgFinDeTraitement)); }

private:
    QString FCaption;
};

// Nobody to ask: the message goes to the log and the default button answers.
class TDialoguesSansEcran : public IDialoguesApplication
{
public:
    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType,
                       TOzMMsgDlgButtons ABoutons) override
    {
        qCInfo(LogDialogues).noquote() << ATitre << AMessage;
        return ReponseSansEcran(ABoutons);
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t,
                                TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons) override
    {
        return OzmMessage(AMessage, ATitre, AType, ABoutons);
    }
    std::unique_ptr<IFichePatience> CreerFichePatience(const QString& ACaption, const QString&, bool, bool,
                                                       bool) override
    {
        return std::make_unique<TFichePatienceSansEcran>(ACaption);
    }
};

TDialoguesSansEcran GSansEcran;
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
        for (const IPtr<IResultat>& f : fils)
            texte += QLatin1Char('\n') + f->GetStrMessage();
    }
    return texte;
}

} // namespace orv
