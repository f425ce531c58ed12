#pragma once
// For tests: a print dialog that does what it is told. When shown it notes what the catalogue
// handed it (identifiers, key, object, print-format access), adds AValeur to the setting
// "Essai.Valeur" of its settings tree (as a dialog writes its options back before printing),
// reports a completed run when told, and closes itself at the next turn of the event loop unless
// it is told to wait (a test then closes it, through a modal-box pilot for instance). Told so, its
// constructor finds nothing to print.
//
//   registre.Enregistrer(QString::fromLatin1(test::TFicheImpressionEssai::NomClasse), [&](QWidget* AProprietaire) {
//       return FairePossede<test::TFicheImpressionEssai>(AProprietaire, comportement, &journal).release();
//   });

#include "core/proprietes/Proprietes.h"
#include "printing/dialogues/SXSkinFormImpression.h"

#include <QLabel>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace orv::test {

class TFicheImpressionEssai : public TSXSkinFormImpression
{
public:
    static constexpr const char* NomClasse = "TFicheImpressionEssai";

    struct TComportement
    {
        // Filled by the constructor: nothing to print.
        QString AucuneDonnee;
        // Added to "Essai.Valeur" when shown (0: the settings are left as they are).
        int32_t Valeur = 1;
        bool Deroulement = false;
        bool FermerSeule = true;
        // When shown, works on this tree in place of the one handed (null: the one handed), as
        // a dialog printing under another key.
        TProprietes* AutreArbre = nullptr;
        // Run when shown, as the user's work in the dialog (a printed column widened).
        std::function<void()> PendantAffichage;
    };

    // AJournal (may be null) receives one line a showing: "<key> <identifiers> <object> <access>".
    TFicheImpressionEssai(QWidget* AProprietaire, TComportement AComportement, QStringList* AJournal = nullptr)
        : TSXSkinFormImpression(AProprietaire), FComportement(std::move(AComportement)), FJournal(AJournal)
    {
        SetCaption(QStringLiteral("Impression d'essai"));
        auto* texte = new QLabel(QStringLiteral("Réglages d'impression d'essai"), Client());
        texte->move(10, 10);
        resize(420, 220);
        SetStrAucuneDonnee(FComportement.AucuneDonnee);
    }

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        TSXSkinFormImpression::showEvent(AEvent);
        if (FJournal)
            *FJournal << QStringLiteral("%1 %2 %3 %4")
                             .arg(CleProprietes(), Identifiants().join(u'/'),
                                  ObjetGenerique() ? QStringLiteral("objet") : QStringLiteral("-"),
                                  AccesFormatImpression() ? QStringLiteral("formats") : QStringLiteral("-"));
        if (FComportement.AutreArbre)
            SetOptionsFiche(FComportement.AutreArbre);
        if (TProprietes* reglages = OptionsFiche(); reglages && FComportement.Valeur != 0)
            reglages->Affecter(QStringLiteral("Essai.Valeur"),
                               TypeValeurProp::DepuisInteger(reglages->Get(QStringLiteral("Essai.Valeur"), int32_t(0))
                                                             + FComportement.Valeur));
        if (FComportement.PendantAffichage)
            FComportement.PendantAffichage();
        SetDeroulementOK(FComportement.Deroulement);
        if (FComportement.FermerSeule)
            QTimer::singleShot(0, this, [this] { close(); });
    }

private:
    TComportement FComportement;
    QStringList* FJournal;
};

} // namespace orv::test
