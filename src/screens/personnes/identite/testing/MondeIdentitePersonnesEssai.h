#pragma once
// For tests: a world of identity screens over records kept in maps, which records every change
// asked, alert shown and dialog opened, and applies the accepted changes to its records.

#include "business/relations/AccesUtilisateur.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/LectureEssai.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv::test {

// The sample people of the identity tests, which each test completes: Léa MARTIN, a woman (civility
// 3) born on day 38000 in Lyon (place 5), of nationality 4, with a mobile; Paul DURAND (civility 2),
// born on day 30000, with an e-mail.
inline TypeEleve LeaMartinEssai()
{
    TypeEleve e;
    e.Nom = QStringLiteral("MARTIN");
    e.Prenom = QStringLiteral("Léa");
    e.NumeroCivilite = 3;
    e.InfoNaissance.Sexe = true;
    e.InfoNaissance.Date = TDateTime(38000);
    e.InfoNaissance.NumeroLieu = 5;
    e.InfoNaissance.Nationalite = 4;
    e.Telephone.Portable.Numero = QStringLiteral("0601020304");
    return e;
}

inline TypeRessource PaulDurandEssai()
{
    TypeRessource p;
    p.Nom = QStringLiteral("DURAND");
    p.Prenom = QStringLiteral("Paul");
    p.NumeroCivilite = 2;
    p.Email = QStringLiteral("paul@exemple.fr");
    p.InfoNaissance.Date = TDateTime(30000);
    return p;
}

// What both worlds answer alike: references and lists, and over the host's fake the access,
// refreshes and boxes, recorded in the world's journal among its own calls.
template <class I>
struct MondeIdentiteCommunEssai : THoteEcranEssai<I>
{
    bool Droit = true;
    bool Client = true;
    bool Provinces = false;
    // What was asked, in order ("ModifierEmail", "EditerIdentite", "Alerter:<texte>" …).
    std::vector<QString> Journal;
    uint32_t ChoixListe = 0;
    TListeReferences Lieux{{0, {}}, {5, QStringLiteral("Lyon")}, {6, QStringLiteral("Paris")}};
    // The service's reason answered by an operation of the views ("ModifierReceptionSMS" …),
    // which then changes nothing.
    std::map<QString, QString> RefusOperations;

    // The refusal kept for AOperation, recorded; a success when there is none.
    TStatut Operation(const QString& AOperation)
    {
        Journal.push_back(AOperation);
        const auto r = RefusOperations.find(AOperation);
        return r == RefusOperations.end() ? TStatut::Succes() : TStatut::Echec(r->second);
    }
    // AOperation recorded; unless refused, AChanger applies it to the records.
    template <class F>
    TStatut Appliquer(const QString& AOperation, F&& AChanger)
    {
        TStatut s = Operation(AOperation);
        if (s)
            AChanger();
        return s;
    }
    // The field's operation recorded; the refusal ARefus keeps for the field, or else AAccepter
    // stores the field and the answer is a success.
    template <class Champ, class F>
    TReponseChampIdentite ReponseChamp(const std::map<Champ, TReponseChampIdentite>& ARefus, Champ AChamp, F&& AAccepter)
    {
        Journal.push_back(OperationChamp(AChamp));
        const auto r = ARefus.find(AChamp);
        if (r != ARefus.end())
            return r->second;
        AAccepter();
        return {};
    }

    bool ApplicationClient() override { return Client; }
    bool AvecProvinces() override { return Provinces; }
    // True: an in-place input was open and is ended by the call.
    bool SaisieDynamiqueOuverte = false;
    bool TerminerSaisieDynamique() override { return SaisieDynamiqueOuverte; }
    QString TexteCivilite(uint32_t ANumero) override
    {
        for (const TypeEntreeReference& e : Liste(TypeListeReference::Civilites))
            if (e.Numero == ANumero)
                return e.Texte;
        return {};
    }
    QString LibelleLieu(uint32_t ANumero) override
    {
        for (const TypeEntreeReference& e : Lieux)
            if (e.Numero == ANumero)
                return e.Texte;
        return {};
    }
    QString NomPays(uint32_t ANumero) override { return ANumero ? QStringLiteral("France") : QString(); }
    QString Nationalite(uint32_t ANumero) override { return ANumero ? QStringLiteral("Française") : QString(); }
    QString NomProvince(uint32_t) override { return {}; }
    QString IndicatifSMSDefaut() override { return QStringLiteral("33"); }
    uint32_t CiviliteVide() override { return 1; }
    TListeReferences Liste(TypeListeReference AListe) override
    {
        switch (AListe) {
        case TypeListeReference::Civilites: return {{1, {}}, {2, QStringLiteral("M.")}, {3, QStringLiteral("Mme")}};
        case TypeListeReference::Lieux: return Lieux;
        case TypeListeReference::PaysParNom: return {{0, {}}, {4, QStringLiteral("France")}};
        case TypeListeReference::Nationalites: return {{0, {}}, {4, QStringLiteral("Française")}};
        case TypeListeReference::Provinces: return {{0, {}}};
        }
        return {};
    }
    uint32_t EditerListe(TypeListeEditable) override
    {
        Journal.push_back(QStringLiteral("EditerListe"));
        return ChoixListe;
    }
    void RafraichirAffichageCourant(bool AListe) override
    {
        THoteEcranEssai<I>::RafraichirAffichageCourant(AListe);
        Journal.push_back(AListe ? QStringLiteral("ActualiserListe") : QStringLiteral("ActualiserAffichage"));
    }
    void MettreAJourLignesSelection() override { Journal.push_back(QStringLiteral("MettreAJourLignes")); }
    void Publipostage(TypePublipostageIdentite AGenre) override
    {
        Journal.push_back(AGenre == TypePublipostageIdentite::SMS ? QStringLiteral("PublipostageSMS")
                                                                  : QStringLiteral("PublipostageCourrier"));
    }
    void Bip() override
    {
        THoteEcranEssai<I>::Bip();
        Journal.push_back(QStringLiteral("Bip"));
    }
    void Message(const QString& ATexte, const QString& ATitre) override
    {
        THoteEcranEssai<I>::Message(ATexte, ATitre);
        Journal.push_back(QStringLiteral("Alerter:") + ATexte);
    }
    bool DroitModification() override { return Droit; }
    void EditerIdentite() override { Journal.push_back(QStringLiteral("EditerIdentite")); }

    // The SMS command applies to the current display and the user may send SMS.
    bool SMSDisponible = true;
    bool EnvoiSMSDisponible() override { return SMSDisponible; }
};

struct MondeIdentitePersonnesEssai : MondeIdentiteCommunEssai<IMondeIdentiteProfesseur>
{
    std::map<uint32_t, TypeRessource> Professeurs;
    std::vector<uint32_t> Selection;
    // The refusal (and the service's reason) answered by field.
    std::map<TypeChampIdentiteProfesseur, TReponseChampIdentite> Refus;

    std::vector<uint32_t> ProfesseursSelectionnes() override { return Selection; }
    void EnvoyerEmail() override { Journal.push_back(QStringLiteral("EnvoyerEmail")); }
    QString NomProfesseur(uint32_t ANumero) override
    {
        const auto p = Professeurs.find(ANumero);
        return p == Professeurs.end() ? QString() : p->second.Nom + u' ' + p->second.Prenom;
    }
    TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) override
    {
        return Appliquer(QStringLiteral("ModifierReceptionSMS"),
                         [&] { Professeurs[ANumero].AvecReceptionSMS = AValeur; });
    }
    TStatut ModifierReceptionEMAIL(uint32_t ANumero, bool AValeur) override
    {
        return Appliquer(QStringLiteral("ModifierReceptionEMAIL"),
                         [&] { Professeurs[ANumero].AvecReceptionEMAIL = AValeur; });
    }
    // The teachers refused keep their value; the others take it, and the refused ones' reason
    // is answered (RefusOperations["ModifierReceptionSMSTableau"]).
    std::vector<uint32_t> RefusSMSTableau;
    TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AProfesseurs, bool AValeur) override
    {
        TStatut s = Operation(QStringLiteral("ModifierReceptionSMSTableau"));
        for (uint32_t n : AProfesseurs)
            if (s || std::find(RefusSMSTableau.begin(), RefusSMSTableau.end(), n) == RefusSMSTableau.end())
                Professeurs[n].AvecReceptionSMS = AValeur;
        return s;
    }

    bool LireProfesseur(uint32_t ANumero, TypeRessource& AProfesseur) override
    {
        return test::LireDans(Professeurs, ANumero, AProfesseur);
    }
    TReponseChampIdentite ModifierChamp(uint32_t ANumero, TypeChampIdentiteProfesseur AChamp, const TypeRessource& ACopie) override
    {
        // Accepted: the stored record takes the copy's value for the fields the tests change.
        return ReponseChamp(Refus, AChamp, [&] {
            TypeRessource& stocke = Professeurs[ANumero];
            if (AChamp == TypeChampIdentiteProfesseur::Email)
                stocke.Email = ACopie.Email;
            else if (AChamp == TypeChampIdentiteProfesseur::Nom)
                stocke.Nom = ACopie.Nom;
        });
    }
};

// The students' world: records in a map, the array operations applied to them.
struct MondeIdentiteEleveEssai : MondeIdentiteCommunEssai<IMondeIdentiteEleve>
{
    std::map<uint32_t, TypeEleve> Eleves;
    std::vector<uint32_t> Selection;
    std::map<TypeChampIdentiteEleve, TReponseChampIdentite> Refus;
    QString MessagesSMS;

    std::vector<uint32_t> ElevesSelectionnes() override { return Selection; }
    QString NomEleve(uint32_t ANumero) override { return Eleves[ANumero].Nom; }
    bool EstMajeur(uint32_t) override { return true; }
    TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) override
    {
        return Appliquer(QStringLiteral("ModifierReceptionSMS"), [&] { Eleves[ANumero].AvecReceptionSMS = AValeur; });
    }
    TStatut ModifierDestinataireEnvoiInfo(uint32_t ANumero, bool AValeur) override
    {
        return Appliquer(QStringLiteral("ModifierDestinataireEnvoiInfo"),
                         [&] { Eleves[ANumero].DestinataireEnvoiInfo = AValeur; });
    }
    // A refused array operation changes no student.
    template <class F>
    TStatut Tableau(const char* AOperation, const std::vector<uint32_t>& AEleves, F&& AChanger)
    {
        return Appliquer(QString::fromLatin1(AOperation), [&] {
            for (uint32_t n : AEleves)
                AChanger(Eleves[n]);
        });
    }
    TStatut ModifierSexeTableau(const std::vector<uint32_t>& AEleves, bool AFeminin) override
    {
        return Tableau("ModifierSexeTableau", AEleves, [&](TypeEleve& e) { e.InfoNaissance.Sexe = AFeminin; });
    }
    TStatut ModifierLieuTableau(const std::vector<uint32_t>& AEleves, uint32_t ALieu) override
    {
        return Tableau("ModifierLieuTableau", AEleves, [&](TypeEleve& e) { e.InfoNaissance.NumeroLieu = ALieu; });
    }
    TStatut ModifierPaysTableau(const std::vector<uint32_t>& AEleves, uint32_t APays) override
    {
        return Tableau("ModifierPaysTableau", AEleves, [&](TypeEleve& e) { e.InfoNaissance.Nationalite = APays; });
    }
    TStatut ModifierDestinataireEnvoiInfoTableau(const std::vector<uint32_t>& AEleves, bool AValeur) override
    {
        return Tableau("ModifierDestinataireEnvoiInfoTableau", AEleves,
                       [&](TypeEleve& e) { e.DestinataireEnvoiInfo = AValeur; });
    }
    // The students take the value; MessagesSMS, when set, is answered as the refused students'
    // messages.
    TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AEleves, bool AValeur) override
    {
        TStatut s = Tableau("ModifierReceptionSMSTableau", AEleves, [&](TypeEleve& e) { e.AvecReceptionSMS = AValeur; });
        if (s && !MessagesSMS.isEmpty())
            return TStatut::Echec(MessagesSMS);
        return s;
    }
    void ActualiserListePrimaire() override { Journal.push_back(QStringLiteral("ActualiserListePrimaire")); }
    void EnvoyerEmail() override { Journal.push_back(QStringLiteral("EnvoyerEmail")); }

    bool LireEleve(uint32_t ANumero, TypeEleve& AEleve) override { return test::LireDans(Eleves, ANumero, AEleve); }
    TReponseChampIdentite ModifierChamp(uint32_t ANumero, TypeChampIdentiteEleve AChamp, const TypeEleve& ACopie) override
    {
        // Accepted: the stored record takes the copy's value for the fields the tests change.
        return ReponseChamp(Refus, AChamp, [&] {
            TypeEleve& stocke = Eleves[ANumero];
            if (AChamp == TypeChampIdentiteEleve::Prenom)
                stocke.Prenom = ACopie.Prenom;
            else if (AChamp == TypeChampIdentiteEleve::DateNaissance)
                stocke.InfoNaissance.Date = ACopie.InfoNaissance.Date;
            else if (AChamp == TypeChampIdentiteEleve::Nationalite)
                stocke.InfoNaissance.Nationalite = ACopie.InfoNaissance.Nationalite;
            else if (AChamp == TypeChampIdentiteEleve::PaysAdresse)
                stocke.Adresse.NumeroPays = ACopie.Adresse.NumeroPays;
        });
    }
};

} // namespace orv::test
