/*
 * Answers the programme screens' requests from values a test sets beforehand, and keeps a trace of
 * each request for the test to check afterwards. Text, multi-line and integer inputs draw on one
 * queue through a common helper, while the number box has a queue of its own; an exhausted queue
 * acts as a cancelled input. Associating and dissociating a service are recorded and then really
 * carried out on the base, so a screen that reloads sees their effect. The base must have its
 * service list installed before either of them is called.
 */
#pragma once
// TMondeProgrammesEssai: the programmes display's world in tests, over the open test base: the
// selected teachers, the access and the user's width are fields; boxes, inputs, documents,
// choices and the course sheet are recorded and answered from scripts; the association goes
// to the programme service of the base; a refresh of the current display refreshes the screen
// the test names.
//
//   test::TMondeProgrammesEssai monde(*f.Base);
//   monde.Professeurs = {f.Durand};
//   monde.Textes.push_back({false, {}, TypeToucheDeValidation::tvAucune});   // the next name input cancelled
//
// Threads: one thread, the test's.

#include "business/programmes/ServicesProgrammes.h"
#include "domain/ressources/Ressource.h"
#include "screens/programmes/MondeProgrammes.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace orv::test {

// Messages and BaseOuverte come from the inherited host. The public fields are both the script and
// the record: a test fills the answers before acting on the screen and reads the traces after.
class TMondeProgrammesEssai : public THoteEcranEssai<IMondeProgrammes>
{
public:
    // One scripted answer, shared by three kinds of input: the text inputs read Texte and the
    // integer input reads Nombre. Left at its defaults it is a cancelled input without a key.
    struct TSaisie
    {
        bool Valide = false;
        QString Texte;
        TypeToucheDeValidation Touche = TypeToucheDeValidation::tvAucune;
        int32_t Nombre = 0;
    };
    // The cell an input was asked for. Integer inputs are recorded here too, in the same list as
    // the texts.
    struct TAppelSaisie
    {
        int32_t Col = 0;
        int32_t Row = 0;
    };

    // The base is held by reference and by the host's pointer, so it must outlive this object.
    explicit TMondeProgrammesEssai(TBaseXiOV& ABase) : FBase(ABase) { BaseOuverte = &ABase; }

    std::vector<uint32_t> ProfesseursSelectionnes() override { return Professeurs; }
    QString NomProfesseur(uint32_t ARessource) override
    {
        // A number missing from the base gives an empty name.
        TypeRessource r;
        return FBase.XiRessource()->TryGet(ARessource, r) ? r.Nom : QString();
    }
    TNomsAffichageProgramme Noms() override { return {}; }
    TTextesProgrammeService TextesServices() override { return {}; }

    void Information(const QString& AMessage, const QString&) override { Messages << AMessage; }

    // The text inputs answer from Textes as the other inputs do.
    bool SaisirTexte(TOzMCustomAbstractList*, int32_t ACol, int32_t ARow, int32_t, bool, TypeToucheDeValidation& ATouche,
                     QString& ATexte) override
    {
        AppelsTexte.push_back({ACol, ARow});
        return Repondre(ATouche, [&](const TSaisie& S) { ATexte = S.Texte; });
    }
    bool SaisirTexteMultiligne(TOzMCustomAbstractList*, int32_t ACol, int32_t ARow, int32_t,
                               TypeToucheDeValidation& ATouche, QString& ATexte) override
    {
        AppelsTexte.push_back({ACol, ARow});
        return Repondre(ATouche, [&](const TSaisie& S) { ATexte = S.Texte; });
    }
    bool SaisirEntier(TOzMCustomAbstractList*, int32_t ACol, int32_t ARow, int32_t, int32_t,
                      TypeToucheDeValidation& ATouche, int32_t& AValeur) override
    {
        // Takes its answer from Textes, not from Nombres: a test that mixes texts and integers
        // must queue them in the order the screen will ask.
        AppelsTexte.push_back({ACol, ARow});
        return Repondre(ATouche, [&](const TSaisie& S) { AValeur = S.Nombre; });
    }
    // The bounds handed in are not applied, so a test can return a value outside them. The call is
    // counted even when the queue is empty, and AValeur is then left as it was.
    bool SaisirNombre(const QString&, const QString&, int32_t& AValeur, int32_t, int32_t) override
    {
        ++AppelsNombre;
        if (Nombres.empty())
            return false;
        AValeur = Nombres.front();
        Nombres.pop_front();
        return true;
    }

    void OuvrirDocumentsJoints(uint32_t ARessource, uint32_t AContenu) override { Documents.push_back({ARessource, AContenu}); }
    bool ChoisirProgramme(TXiAffichageProgramme&, uint32_t& AProgramme) override
    {
        ++AppelsChoix;
        // Written whether or not the choice is accepted, so a caller has to look at the result
        // before using the number.
        AProgramme = ProgrammeChoisi;
        return ChoixValide;
    }
    bool AssocierService(uint32_t AProgramme, uint32_t AMatiere, const std::vector<uint32_t>& APublic,
                         const std::vector<uint32_t>& AProfesseurs) override
    {
        Associations.push_back(AProgramme);
        // The service is looked up at each call through the base's list. The answer is true
        // whatever the service did, so a test checks the base itself for the effect.
        DonnerServiceProgramme(FBase.ListeProxies())->AssocierUnService(AProgramme, APublic, AProfesseurs, AMatiere);
        return true;
    }
    QString DesassocierService(uint32_t AIdent) override
    {
        Desassociations.push_back(AIdent);
        DonnerServiceProgramme(FBase.ListeProxies())->EnleverLeServiceAssocieI(AIdent);
        return {};
    }

    std::vector<uint32_t> CoursFiche() override { return Fiche; }
    void ChargerFiche(const std::vector<uint32_t>& ACours) override
    {
        // CoursFiche() answers this list from now on. The separate counter lets a test notice a
        // second load of the same courses.
        Fiche = ACours;
        ++ChargementsFiche;
    }
    void MasquerFiche() override {}

    int32_t LargeurPanelProgramme() override { return Largeur; }
    void DefinirLargeurPanelProgramme(int32_t ALargeur) override { Largeur = ALargeur; }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        // The host's own handling comes first, so it is done by the time the test's function
        // refreshes the screen.
        THoteEcranEssai::RafraichirAffichageCourant(AAvecListePrimaire);
        // Calling an empty std::function throws, hence the check; a test that needs no refresh
        // leaves it unset.
        if (Rafraichir)
            Rafraichir();
    }

    std::vector<uint32_t> Professeurs;
    std::deque<TSaisie> Textes;
    std::vector<TAppelSaisie> AppelsTexte;
    std::deque<int32_t> Nombres;
    int AppelsNombre = 0;
    std::vector<std::pair<uint32_t, uint32_t>> Documents;
    bool ChoixValide = false;
    uint32_t ProgrammeChoisi = 0;
    int AppelsChoix = 0;
    std::vector<uint32_t> Associations;
    std::vector<uint32_t> Desassociations;
    std::vector<uint32_t> Fiche;
    int ChargementsFiche = 0;
    int32_t Largeur = 0;
    std::function<void()> Rafraichir;

private:
    // Serves the front answer of the queue. The key is passed on even for a cancelled input, since
    // the screen may act on it, but AEcrire runs only for a valid one, so a cancelled input leaves
    // the caller's value unchanged.
    template <class F>
    bool Repondre(TypeToucheDeValidation& ATouche, F AEcrire)
    {
        if (Textes.empty()) {
            ATouche = TypeToucheDeValidation::tvAucune;
            return false;
        }
        // Copied, not referenced: pop_front destroys the element, and it is still read afterwards.
        const TSaisie s = Textes.front();
        Textes.pop_front();
        ATouche = s.Touche;
        if (s.Valide)
            AEcrire(s);
        return s.Valide;
    }

    TBaseXiOV& FBase;
};

} // namespace orv::test
