#pragma once
// For the tests and benches of the student list screen: a world over the rows' test world
// (TMondeListesEtudiantsEssai), a student service that records every call and writes the
// creations and changes into it, a column catalogue in memory, scripted in-place inputs (one
// answer per input, in order) and notes of the messages, beeps, refreshes and dialogs.
//
//   test::TMondeFicheListeEtudiantsEssai m;
//   m.Textes = {QStringLiteral("Durand"), QStringLiteral("Léo")};

#include "business/relations/AccesUtilisateur.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "data/testing/AccesEssai.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <QPoint>
#include <QStringList>

#include <deque>
#include <map>

namespace orv::test {

// The student service writing into the rows' world: a creation adds the student, the name,
// e-mail and publication changes change his record; every call is in Journal.
class TServiceEleveListeEssai : public TServiceEleveEssai
{
public:
    explicit TServiceEleveListeEssai(TMondeListesEtudiantsEssai& ALignes) : FLignes(ALignes)
    {
        Creation = [this] { return NumeroCreation; };
    }
    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumero) override
    {
        TServiceEleveEssai::Creer(ANom, APrenom, ADate, ASexe, ANumero);
        ANumero = FLignes.AjouterEleve(ANom, APrenom, false);
        TypeEleve& e = FLignes.Eleves[ANumero].Eleve;
        e.InfoNaissance.Date = ADate;
        e.InfoNaissance.Sexe = ASexe;
        FLignes.Eleves[ANumero].Classes = 0;
    }
    void ModifierNom(uint32_t n, const QString& v) override
    {
        TServiceEleveEssai::ModifierNom(n, v);
        FLignes.Eleves[n].Eleve.Nom = v;
    }
    void ModifierEmail(uint32_t n, const QString& v) override
    {
        TServiceEleveEssai::ModifierEmail(n, v);
        FLignes.Eleves[n].Eleve.Email = v;
    }
    void ModifierPublication(uint32_t n, bool v) override
    {
        TServiceEleveEssai::ModifierPublication(n, v);
        FLignes.Eleves[n].Eleve.EstPublie = v;
    }
    uint32_t NumeroCreation = 0;

private:
    TMondeListesEtudiantsEssai& FLignes;
};

// Over any interface that extends the student list's world (the lists of the students of
// promotions add their own questions on top).
template <class TInterface>
class TMondeFicheListeEtudiantsEssaiSur : public THoteEcranEssai<TInterface>
{
public:
    TMondeFicheListeEtudiantsEssaiSur()
    {
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
        for (int32_t c = 1; c < NombreColonnesEleve; ++c)
            Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageEleve, NomColonneEleve(TypeColonneEleve(c)),
                                                TypeAttributsColonne({TypeAttributColonne::ColVisible}), true);
    }

    IMondeListesEtudiants& Lignes() override { return L; }
    void DefinirListe(TSXSkinListe*) override {}
    bool Droit(TypeDroitListeEtudiants) override { return Droits; }
    TypeColonneEleve ColonneTri(int32_t ANiveau) override { return ANiveau == 1 ? Tri1 : Tri2; }
    void DefinirColonneTri(int32_t ANiveau, TypeColonneEleve AColonne) override { (ANiveau == 1 ? Tri1 : Tri2) = AColonne; }
    TChoixRessourceEleves& Choix() override { return Choix_; }
    void MemoriserChoix() override { ++ChoixMemorises; }
    std::vector<std::pair<uint32_t, QString>> RessourcesDuChoix(int32_t AGenre) override
    {
        return AGenre == 1 ? Groupes : Classes;
    }
    std::vector<std::pair<uint32_t, QString>> FamillesDEleves() override { return Familles; }
    uint32_t EleveDeNumeroNational(const QString& ANumero) override
    {
        for (const auto& [n, e] : L.Eleves)
            if (e.Eleve.NumeroNational == ANumero)
                return n;
        return 0;
    }
    int32_t LongueurMotDePasse() override { return LongueurMdp; }
    TDateTime Aujourdhui() override { return Jour; }
    bool BasculerVisibilite(uint32_t AEleve) override
    {
        if (VisibiliteRefusee)
            throw Exception(QStringLiteral("Visibilité refusée"));
        L.Eleves[AEleve].Visible = !L.Eleves[AEleve].Visible;
        return true;
    }
    void MarquerExtrait(uint32_t AEleve) override { L.Eleves[AEleve].Eleve.EstExtrait = true; }
    // Every student, those with a class, those without; else those present in the chosen class
    // today, after every visible one was taken out.
    void AppliquerChoix() override
    {
        ++ChoixAppliques;
        const int32_t rang = Choix_.Rang;
        for (auto& [n, e] : L.Eleves) {
            const bool avecClasse = e.Classes > 0;
            if (rang == 0)
                e.Eleve.EstExtrait = true;
            else if (rang == 1)
                e.Eleve.EstExtrait = avecClasse;
            else if (rang == 2)
                e.Eleve.EstExtrait = !avecClasse;
            else if (rang >= 3 && size_t(rang - 3) < Choix_.Ressources.size())
                e.Eleve.EstExtrait = L.ElevePresentDansLaPromoALaDate(n, Choix_.Ressources[size_t(rang - 3)], Jour);
        }
    }
    TCatalogueColonnes* Catalogue() override { return &Catalogue_; }
    int32_t ClasseResolution() override { return 0; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QStringLiteral("ETUDIANTS"); }
    bool DansOngletEtudiants() override { return true; }
    void ActualiserApresVisibilite() override { ++this->Rafraichissements; }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    IPtr<IServiceEleve> ServiceEleve() override { return IPtr<IServiceEleve>(Service.get()); }
    bool SupprimerEleves(const std::vector<uint32_t>& AEleves) override
    {
        for (uint32_t e : AEleves)
            L.Eleves.erase(e);
        Supprimes.insert(Supprimes.end(), AEleves.begin(), AEleves.end());
        return true;
    }
    // The next scripted text (an abandoned input when the script says "<abandon>").
    bool SaisirTexteCellule(TypeInfosEdition& AEdition, int32_t ALongueurMax, bool, bool, QString& ATexte,
                            bool& AAbandon) override
    {
        Longueurs.push_back(ALongueurMax);
        TextesInitiaux << ATexte;
        if (Textes.empty() || Textes.front() == QLatin1String("<abandon>")) {
            if (!Textes.empty())
                Textes.pop_front();
            AAbandon = true;
            AEdition.ToucheFinale = TypeToucheDeValidation::tvAucune;
            return false;
        }
        ATexte = Textes.front();
        Textes.pop_front();
        AAbandon = false;
        return true;
    }
    bool SaisirDate(TypeInfosEdition&, TDateTime& ADate, bool& AAbandon) override
    {
        AAbandon = Dates.empty();
        if (AAbandon)
            return false;
        ADate = Dates.front();
        Dates.pop_front();
        return true;
    }
    bool EditerPromotions(const std::vector<uint32_t>&) override { return true; }
    bool ChoisirProprietaire(const std::vector<uint32_t>&) override
    {
        ++Dialogues;
        return true;
    }
    bool ChoisirFamilleEleve(uint32_t, const TypeInfosEdition&) override
    {
        ++Dialogues;
        return true;
    }
    bool ChoisirCivilite(uint32_t&) override { return false; }
    bool ChoisirDateEtAffecter(const std::vector<uint32_t>&, TDateTime&) override { return false; }
    void ChoisirFamille(const QPoint&) override {}
    void PersonnaliserColonnes(TSXSkinListe&) override {}

    TMondeListesEtudiantsEssai L;
    IPtr<TServiceEleveListeEssai> Service = CreerPartage<TServiceEleveListeEssai>(L);
    TCatalogueColonnes Catalogue_;
    bool Droits = true;
    TypeColonneEleve Tri1 = TypeColonneEleve::ColEleveNom;
    TypeColonneEleve Tri2 = TypeColonneEleve::ColElevePrenom;
    // The host's settings of the list, under the names the tests use.
    bool& ParCumul = this->Cumuls[TypeGenreFamilles::GF_Eleves];
    uint32_t& IdentFamille = this->FamillesCumul[TypeGenreFamilles::GF_Eleves];
    TChoixRessourceEleves Choix_;
    std::vector<std::pair<uint32_t, QString>> Classes;
    std::vector<std::pair<uint32_t, QString>> Groupes;
    std::vector<std::pair<uint32_t, QString>> Familles;
    int32_t LongueurMdp = 0;
    TDateTime Jour{46300.0};
    bool VisibiliteRefusee = false;
    QString Affichage = QStringLiteral("LISTE");
    std::deque<QString> Textes;
    std::deque<TDateTime> Dates;
    std::vector<int32_t> Longueurs;
    QStringList TextesInitiaux;
    std::vector<uint32_t> Supprimes;
    int Dialogues = 0;
    int ChoixAppliques = 0;
    int ChoixMemorises = 0;
    // The pointer over a grid, and the resources dropped on it.
    bool SurGrille = false;
    std::vector<uint32_t> Deposees;
};

using TMondeFicheListeEtudiantsEssai = TMondeFicheListeEtudiantsEssaiSur<IMondeFicheListeEtudiants>;

} // namespace orv::test

