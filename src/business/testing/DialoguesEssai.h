#pragma once
// Test helper of the rules that ask the user: message boxes and waiting boxes installed for the
// life of the object, noting what they showed and answering questions as told.

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace orv::test {

// Message boxes: each box is noted (type and text); a question answers Reponse.
class TDialoguesEssai : public IDialoguesApplication
{
public:
    TDialoguesEssai() { DefinirDialoguesApplication(this); }
    ~TDialoguesEssai() override { DefinirDialoguesApplication(nullptr); }

    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                       TOzMMsgDlgButtons ABoutons) override
    {
        Textes << AMessage;
        Titres << ATitre;
        Types << AType;
        return (ABoutons & MDBYes) ? Reponse : mrOk;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t, TOzMMsgDlgType AType,
                                TOzMMsgDlgButtons ABoutons) override
    {
        return OzmMessage(AMessage, ATitre, AType, ABoutons);
    }
    Possede<IFichePatience> CreerFichePatience(const QString& ACaption, const QString&, bool, bool,
                                               bool) override
    {
        struct TFiche : IFichePatience
        {
            QStringList& FTraces;
            explicit TFiche(QStringList& t) : FTraces(t) {}
            void Afficher() override { FTraces << QStringLiteral("afficher"); }
            void Masquer() override { FTraces << QStringLiteral("masquer"); }
            void Tracer(const QString&) override {}
            void TerminerTraitement() override {}
        };
        Patience << ACaption;
        return FairePossede<TFiche>(Patience);
    }

    int32_t Reponse = mrYes;
    QStringList Textes;
    QStringList Titres;
    QList<TOzMMsgDlgType> Types;
    QStringList Patience;
};

} // namespace orv::test
