#pragma once
// For tests: the one fake of the screens' host. THoteEcranEssai<IMondeX> answers the host's part
// of a world (IHoteEcran) so that the world's own fake declares only what its screen alone needs:
//
//   class TMondeListeCursusEssai : public test::THoteEcranEssai<IMondeListeCursus> { ... };
//   M.TexteSaisi = QStringLiteral("Licence 2");   // every in-place input's text (null: cancelled)
//   M.Saisies = {QStringLiteral("A"), QStringLiteral("B")};   // or the next ones, one per input
//   EXPECT_EQ(M.Bips, 1);
//
// Every call is recorded: in its own counter or list, and in Journal in the order made ("Bip",
// "Message:<text>|<title>", "Confirmer:<question>", "Saisie" when asked), where a world fake may
// add its own entries. The user's list settings are kept by kind of list (Cumuls, FamillesCumul,
// RangsFamille).

#include "controls/listes/TypesListe.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Exception.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>

namespace orv::test {

template <class TMonde = IHoteEcran>
class THoteEcranEssai : public TMonde
{
public:
    using TMonde::SaisirTexte;
    TBaseXiOV& Base() override
    {
        if (!BaseOuverte)
            throw Exception(QStringLiteral("THoteEcranEssai: no base handed in (BaseOuverte)"));
        return *BaseOuverte;
    }
    TypeAcces Acces() override { return AccesSession; }
    void Bip() override
    {
        ++Bips;
        Journal << QStringLiteral("Bip");
    }
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        Messages << AMessage;
        TitresMessages << ATitre;
        Journal << QStringLiteral("Message:") + AMessage + QStringLiteral("|") + ATitre;
    }
    bool Confirmer(const QString& AQuestion) override
    {
        Questions << AQuestion;
        Journal << QStringLiteral("Confirmer:") + AQuestion;
        if (Reponses.empty())
            return ReponseConfirmation;
        const bool reponse = Reponses.front();
        Reponses.pop_front();
        return reponse;
    }
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t, int32_t, int32_t ALongueurMax, bool AObligatoire,
                     TypeToucheDeValidation& AToucheFinale, QString& ATexte) override
    {
        ++NombreSaisies;
        TextesProposes << ATexte;
        SaisieObligatoire = AObligatoire;
        if (JournaliserSaisies)
            Journal << QStringLiteral("Saisie");
        LongueurMaxSaisie = ALongueurMax;
        QString texte = TexteSaisi;
        if (!Saisies.empty()) {
            texte = Saisies.front();
            Saisies.pop_front();
        }
        if (texte.isNull())
            return false;
        AToucheFinale = ToucheSaisie;
        ATexte = texte;
        return true;
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        ++Rafraichissements;
        if (AAvecListePrimaire)
            ++RafraichissementsListe;
    }
    bool CumulListe(TypeGenreFamilles AGenre) override { return Cumuls[AGenre]; }
    void DefinirCumulListe(TypeGenreFamilles AGenre, bool ACumul) override { Cumuls[AGenre] = ACumul; }
    uint32_t FamilleCumulListe(TypeGenreFamilles AGenre) override { return FamillesCumul[AGenre]; }
    void DefinirFamilleCumulListe(TypeGenreFamilles AGenre, uint32_t AIdent) override { FamillesCumul[AGenre] = AIdent; }
    uint32_t RangFamilleListe(TypeGenreFamilles AGenre) override { return RangsFamille[AGenre]; }

    // What the host answers.
    TBaseXiOV* BaseOuverte = nullptr;
    TypeAcces AccesSession = TypeAcces::Modification;
    // The answer of each confirmation: the next of Reponses, else ReponseConfirmation.
    std::deque<bool> Reponses;
    bool ReponseConfirmation = true;
    // The text of each in-place input: the next of Saisies, else TexteSaisi (null: cancelled).
    std::deque<QString> Saisies;
    QString TexteSaisi;
    TypeToucheDeValidation ToucheSaisie = TypeToucheDeValidation::tvRetour;
    // The in-place inputs written in Journal too ("Saisie"), for a test that reads their order.
    bool JournaliserSaisies = false;
    // The user's list settings by kind of list, kept as the lists write them.
    std::map<TypeGenreFamilles, bool> Cumuls;
    std::map<TypeGenreFamilles, uint32_t> FamillesCumul;
    std::map<TypeGenreFamilles, uint32_t> RangsFamille;

    // What it was asked.
    int32_t Bips = 0;
    int32_t NombreSaisies = 0;
    int32_t LongueurMaxSaisie = -1;
    bool SaisieObligatoire = false;
    int32_t Rafraichissements = 0;
    int32_t RafraichissementsListe = 0;
    QStringList Messages;
    QStringList TitresMessages;
    QStringList Questions;
    // The text each in-place input opened on.
    QStringList TextesProposes;
    QStringList Journal;
};

} // namespace orv::test
