#pragma once
// For tests: the host's fake for a page whose tests read the host's calls in one journal among
// the page's own dialogs and service calls, in short words: "Question <text>", "Bip",
// "Message <text>" (the title left out) and "Rafraichir"; an in-place input keeps at most its
// maximum length, as the cell editor does. Answers and inputs are scripted as on
// THoteEcranEssai (ReponseConfirmation, Reponses, Saisies, TexteSaisi).
//
//   class TMondeCalendriersEssai : public test::THoteEcranJournalEssai<IMondeCalendriers> { ... };
//   EXPECT_EQ(Monde.Journal, (QStringList{QStringLiteral("Bip"), QStringLiteral("Message Nom déjà pris.")}));

#include "screens/testing/HoteEcranEssai.h"

#include <QString>

#include <cstdint>

namespace orv::test {

template <class TMonde>
class THoteEcranJournalEssai : public THoteEcranEssai<TMonde>
{
    using TBase = THoteEcranEssai<TMonde>;

public:
    using TBase::SaisirTexte;
    bool Confirmer(const QString& AQuestion) override
    {
        const bool reponse = TBase::Confirmer(AQuestion);
        this->Journal.last() = QStringLiteral("Question ") + AQuestion;
        return reponse;
    }
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        TBase::Message(AMessage, ATitre);
        this->Journal.last() = QStringLiteral("Message ") + AMessage;
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        TBase::RafraichirAffichageCourant(AAvecListePrimaire);
        this->Journal << QStringLiteral("Rafraichir");
    }
    bool SaisirTexte(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        if (!TBase::SaisirTexte(AListe, ACol, ARow, ALongueurMax, AObligatoire, AToucheFinale, ATexte))
            return false;
        if (ALongueurMax > 0)
            ATexte = ATexte.left(ALongueurMax);
        return true;
    }
};

} // namespace orv::test
