#pragma once
// For the tests and benches of the common resource-list columns: a spy of the services'
// wrappers that records every call, and a scripted world whose inputs answer the next scripted
// value (or run the real in-place text editor) and whose messages are noted.

#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/colonnes/SaisiesCelluleRessource.h"
#include "screens/testing/HoteEcranEssai.h"

#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "domain/ressources/Ressource.h"
#include "screens/testing/LectureEssai.h"

#include <QStringList>

#include <map>
#include <utility>

namespace orv::test {

// Records every call; a call answers Accepter, a refusal with RaisonRefus (for lack of rights
// when EchecDroits, as a duplicate when EchecDoublon).
class TEnveloppesEspion : public IEnveloppesColonnesRessource
{
public:
    QStringList Appels;
    bool Accepter = true;
    bool EchecDroits = false;
    // The reason a refused change gives.
    QString RaisonRefus = QStringLiteral("refusé");
    bool EchecDoublon = false;

    TStatut Noter(const QString& AAppel)
    {
        Appels << AAppel;
        return Accepter ? TStatut::Succes() : TStatut::Echec(RaisonRefus);
    }
    TStatutRefus NoterAvecRefus(const QString& AAppel)
    {
        const TypeRefus genre = EchecDroits ? TypeRefus::Droits : EchecDoublon ? TypeRefus::Doublon : TypeRefus::Aucun;
        return TStatutRefus(Noter(AAppel), genre);
    }
    // clang-format off
    TStatutRefus ModifierCode(uint32_t r, const QString& v) override { return NoterAvecRefus(QStringLiteral("Code %1 %2").arg(r).arg(v)); }
    TStatutRefus ModifierNom(uint32_t r, const QString& v) override { return NoterAvecRefus(QStringLiteral("Nom %1 %2").arg(r).arg(v)); }
    TStatut ModifierEffectifSaisi(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("Effectif %1 %2").arg(r).arg(v)); }
    TStatut ModifierMaxHeuresJour(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("MaxJour %1 %2").arg(r).arg(v)); }
    TStatut ModifierMaxHeuresHebdo(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("MaxHebdo %1 %2").arg(r).arg(v)); }
    TStatut AjouterLibelleSalle(uint32_t r, const QString& v) override { return Noter(QStringLiteral("LibelleSalle %1 %2").arg(r).arg(v)); }
    TStatut AjouterLibelleClasse(uint32_t r, const QString& v) override { return Noter(QStringLiteral("LibelleClasse %1 %2").arg(r).arg(v)); }
    TStatut ModifierSite(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("Site %1 %2").arg(r).arg(v)); }
    TStatut ModifierNombreSallesAvecControle(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("NbSalles %1 %2").arg(r).arg(v)); }
    TStatut ModifierEmailResponsable(uint32_t r, const QString& v) override { return Noter(QStringLiteral("EmailResp %1 %2").arg(r).arg(v)); }
    TStatut ModifierCalendrier(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("Calendrier %1 %2").arg(r).arg(v)); }
    TStatut ModifierHorsEnseignement(uint32_t r, bool v) override { return Noter(QStringLiteral("HorsEns %1 %2").arg(r).arg(v)); }
    TStatut ModifierLiensSelonEleves(uint32_t r, bool v) override { return Noter(QStringLiteral("Liens %1 %2").arg(r).arg(v)); }
    TStatutRefus ModifierPrenom(uint32_t r, const QString& v) override { return NoterAvecRefus(QStringLiteral("Prenom %1 %2").arg(r).arg(v)); }
    TStatut ModifierCivilite(uint32_t r, uint32_t v) override { return Noter(QStringLiteral("Civilite %1 %2").arg(r).arg(v)); }
    TStatut ModifierMotDePasse(uint32_t r, const QString& v) override { return Noter(QStringLiteral("MotDePasse %1 %2").arg(r).arg(v)); }
    TStatutRefus ModifierIdentifiantConnexion(uint32_t r, const QString& v) override { return NoterAvecRefus(QStringLiteral("Identifiant %1 %2").arg(r).arg(v)); }
    TStatut ModifierEmail(uint32_t r, const QString& v) override { return Noter(QStringLiteral("Email %1 %2").arg(r).arg(v)); }
    TStatut ModifierQuotiteService(uint32_t r, int32_t v) override { return Noter(QStringLiteral("Quotite %1 %2").arg(r).arg(v)); }
    TStatut ModifierPublication(uint32_t r, bool v) override { return Noter(QStringLiteral("Publication %1 %2").arg(r).arg(v)); }
    TStatut ModifierJoursParAnMaximum(uint32_t r, int32_t v) override { return Noter(QStringLiteral("JoursAn %1 %2").arg(r).arg(v)); }
    TStatut ModifierJoursParSemaineMaximum(uint32_t r, int32_t v) override { return Noter(QStringLiteral("JoursSemaine %1 %2").arg(r).arg(v)); }
    TStatut ModifierDemiJoursParSemaineMaximum(uint32_t r, int32_t v) override { return Noter(QStringLiteral("DemiJours %1 %2").arg(r).arg(v)); }
    TStatut ModifierReceptionSMS(uint32_t r, bool v) override { return Noter(QStringLiteral("SMS %1 %2").arg(r).arg(v)); }
    // clang-format on
};

// A scripted world over the host's fake: every input answers the next scripted value and
// counts; messages noted.
class TMondeColonnesEssai : public THoteEcranEssai<IMondeColonnesRessource>
{
public:
    TypeGenreRessource Genre = TypeGenreRessource::Salle;
    bool Creation = false;
    bool EditionDirecte = true;
    bool Protegee = false;
    bool Droits = true;
    bool UtiliseeParCursus = false;
    uint32_t CapaciteGroupe = 0;
    uint32_t ParHeure = 2;
    int32_t LongueurMotDePasse = 0;
    std::map<uint32_t, TypeRessource> Ressources;
    // When set, the text inputs run the real in-place editor over the edited cell of that list, as
    // the program's world does, and the test types into it; otherwise they answer Texte.
    TOzMCustomAbstractList* EditeurSur = nullptr;
    // The next inputs: a text, an integer, a choice; abandoned inputs.
    QString Texte;
    int32_t Entier = 0;
    // The minutes a duration input started from.
    int32_t DureeInitiale = -1;
    TChoixSelection Choix;
    bool Abandon = false;
    // The answer to the question under a title.
    bool Reponse = false;
    // What was asked (Saisies: the inputs over the cell and the choices, counted).
    int Saisies = 0;
    QString TexteInitial;
    QStringList Lignes;
    // The alerts and the refreshes after a change of visibility ("visibilite"), in order.
    QStringList Alertes;
    int Confirmations = 0;

    TypeGenreListe GenreListe() override { return Genre == TypeGenreRessource::Groupe ? TypeGenreListe::GL_Groupe : TypeGenreListe::GL_Salle; }
    TypeGenreRessource GenreRessource() override { return Genre; }
    bool AvecCreation() override { return Creation; }
    bool EnEditionDirecte() override { return EditionDirecte; }
    bool Droit(TypeDroitColonne) override { return Droits; }
    bool RessourceProtegee(uint32_t) override { return Protegee; }
    QString NomRessource(uint32_t) override { return QStringLiteral("101"); }
    QString NomProprietaire(uint32_t) override { return QStringLiteral("Dupont"); }
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override
    {
        return test::LireDans(Ressources, ARessource, ALu);
    }
    bool EstSalleDeGroupe(uint32_t) override { return CapaciteGroupe > 0; }
    uint32_t CapaciteGroupeDeSalle(uint32_t) override { return CapaciteGroupe; }
    bool RessourceUtiliseeParCursus(uint32_t) override { return UtiliseeParCursus; }
    QString LibelleLong(uint32_t) override { return QStringLiteral("Salle de sciences"); }
    bool AffichageComposante() override { return false; }
    uint32_t NombreSelectionnes() override { return 2; }
    uint32_t PlacesParJour() override { return 10; }
    uint32_t PlacesParHeure() override { return ParHeure; }
    uint32_t PlacesParSemaine() override { return 50; }
    uint32_t JoursOuvres() override { return 5; }
    int32_t LongueurMotDePasseProfesseur() override { return LongueurMotDePasse; }
    QString TexteDuree(uint32_t APlaces) override { return QString::number(APlaces); }
    std::vector<std::pair<uint32_t, QString>> Calendriers() override { return {{1, "Annuel"}, {2, "Semestre"}}; }
    std::vector<std::pair<uint32_t, QString>> Sites() override { return {{7, "Nord"}}; }
    std::vector<std::pair<uint32_t, QString>> Civilites() override { return {{3, "M."}, {4, "Mme"}}; }
    bool BasculerVisibilite(uint32_t) override { return true; }
    void ActualiserApresVisibilite() override { Alertes << QStringLiteral("visibilite"); }
    void RafraichirFicheCoursUnique() override {}
    TSaisieCellule Saisir()
    {
        ++Saisies;
        return {!Abandon, Abandon};
    }
    TSaisieCellule SaisirTexteCellule(const TypeInfosEdition& AEdition, int32_t ALongueurMax, bool AObligatoire, bool AMotDePasse,
                                      QString& ATexte) override
    {
        TexteInitial = ATexte;
        if (EditeurSur) {
            ++Saisies;
            return orv::SaisirTexteCellule(*EditeurSur, AEdition, ALongueurMax, AObligatoire, AMotDePasse, ATexte);
        }
        if (!Abandon)
            ATexte = Texte;
        return Saisir();
    }
    TSaisieCellule SaisirEntier(const TypeInfosEdition&, int32_t, int32_t, const QString&, int32_t& AValeur) override
    {
        if (!Abandon)
            AValeur = Entier;
        return Saisir();
    }
    TSaisieCellule SaisirDuree(const TypeInfosEdition&, int32_t, int32_t& AMinutes) override
    {
        DureeInitiale = AMinutes;
        if (!Abandon)
            AMinutes = Entier;
        return Saisir();
    }
    TChoixSelection Choisir(const QString&, const QStringList& ALignes, int32_t) override
    {
        ++Saisies;
        Lignes = ALignes;
        return Choix;
    }
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        THoteEcranEssai::Message(AMessage, ATitre);
        Alertes << AMessage;
    }
    bool ConfirmerAvecTitre(const QString&, const QString&) override
    {
        ++Confirmations;
        return Reponse;
    }
};

// The scripted world reading the records of a list fake's base, held by its pointer's place (the
// fake may make its base again).
template <class TBase>
class TMondeColonnesLectureEssai : public TMondeColonnesEssai
{
public:
    TMondeColonnesLectureEssai(TBase*& ABase, TypeGenreRessource AGenre) : FBase(ABase) { Genre = AGenre; }
    bool LireRessource(uint32_t ARessource, TypeRessource& ALu) override
    {
        if (!FBase->XiRessource()->Existe(ARessource))
            return false;
        ALu = FBase->XiRessource()->Get(ARessource);
        return true;
    }

private:
    TBase*& FBase;
};

} // namespace orv::test
