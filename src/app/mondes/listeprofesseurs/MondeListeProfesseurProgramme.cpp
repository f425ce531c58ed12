/*
 * Answers the teacher list screen from the open base and the user's settings, mostly by passing
 * each question to a shared service or domain function. Two kinds of number circulate: the
 * selection holds relation numbers, while the services take teacher numbers, so dialogs and
 * deletion first read NumeroRessource2 of each relation. The dialogs are closures that look up the
 * displayed teacher list when they need it and skip the refresh when none is shown. The
 * apprenticeship period texts are kept per teacher in FTextesCFA until the list is set again or
 * the screen has them forgotten.
 */
#include "app/mondes/listeprofesseurs/MondeListeProfesseurProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/colonnes/PresenceRessourcesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/listeprofesseurs/DiplomesPreferentielsProfesseurs.h"
#include "app/mondes/listesalles/ListesCourantesRessources.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/familles/Familles.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/Messages.h"
#include "business/services/ServicesRessources.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Civilite.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/TextesControleCFA.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detailcfa/EcrDetailCours.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/edition/ActualisationListes.h"
#include "screens/listes/edition/MatieresRessources.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

// ---- the common columns' world

uint32_t TMondeColonnesProfesseursProgramme::NombreSelectionnes()
{
    // Read from the session's shared selection for the teacher kind, the same one the dialogs
    // below work on.
    return uint32_t(SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.Count());
}

int32_t TMondeColonnesProfesseursProgramme::LongueurMotDePasseProfesseur()
{
    TXiPublicationSurInternet* publication = FBaseProfs.XiPublicationSurInternet();
    // A base without publication data gives length 0.
    return publication ? int32_t(publication->GetLongueurMotDePasseProfesseur()) : 0;
}

std::vector<std::pair<uint32_t, QString>> TMondeColonnesProfesseursProgramme::Civilites()
{
    std::vector<std::pair<uint32_t, QString>> r;
    TXiCivilite* civilites = FBaseProfs.XiCivilite();
    if (!civilites)
        return r;
    for (uint32_t c : civilites->NumerosArticles())
        r.emplace_back(c, civilites->Get(c).Nom.EnChaine());
    return r;
}

// ---- the teacher list's world

TMondeListeProfesseurProgramme::TMondeListeProfesseurProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                               TFicheSelection& ASelection)
    : TMondeListeRessourcesProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FRubriques(AParametres, TypeGenreFamilles::GF_Professeurs),
      FColonnes(ABase, ASelection), FClient(ClientParametresUtilisateur(AParametres)),
      FControleCFA(FairePossede<TControleCFA>(ABase, *FClient, [] { return Now(); }))
{
}

// The header only forward-declares what FClient and FControleCFA own, so the destructor is defined
// here, where their headers are included. Members go in reverse order of declaration:
// FControleCFA, built on *FClient, goes before it.
TMondeListeProfesseurProgramme::~TMondeListeProfesseurProgramme() = default;

// Builds the closures the columns call later. Those for the owner and the family hold this object,
// so they must not be called once it is gone; the sort choices are held through shared pointers
// and live as long as a closure does.
TDialoguesColonnesRessource TMondeListeProfesseurProgramme::Dialogues()
{
    TDialoguesColonnesRessource d;
    // The selected teachers get the owner chosen; the list is sorted again afterwards, validated
    // or not, since its order may read the owners.
    d.ChoisirProprietaire = [hote = static_cast<IHoteEcran*>(this)] {
        // A copy taken before the dialog opens: the owner goes to these teachers even if the
        // selection changes meanwhile.
        const std::vector<uint32_t> selection =
            SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.CopierVersTableau();
        if (selection.empty() || ModeAcces() == ModeAccesConsultation)
            return;
        TMondeFicheProprioBase monde(*hote, {.GenreListe = [] { return TypeGenreListe::GL_Professeur; },
                                      .Selection = [selection] { return selection; },
                                      .ModuleCourant = {},
                                      .CursusCourant = {}});
        (void)ChoisirProprietaire(nullptr, TypeRessourceProprio::Ressource, monde);
        if (const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee())
            liste->Retrier();
    };
    d.ModifierMatieresRessources = [base = &FBase, tri = FTriMatieres](uint32_t AProfesseur) {
        TContexteMatieresRessources contexte;
        // The dialog receives the address of the shared integer, so a sort chosen there is found
        // again next time; the captured pointer keeps that integer alive.
        contexte.TriMatieres = tri.get();
        if (!ModifierMatieresRessources(*base, {AProfesseur}, contexte))
            return;
        if (const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee())
            liste->MettreAJourLignes(liste->Selection(), true);
    };
    // The temporary owner lives to the end of the call, so the raw pointer stays valid throughout;
    // it is null when no teacher list is shown.
    d.ActualiserApresReceptionSMS = [] { ActualiserApresReceptionSMS(ListeProfesseursAffichee().get()); };
    // Listed by families, the teachers given another family move under other headers: the list
    // is made again.
    d.ChoisirFamille = [this](uint32_t, const TypeInfosEdition& AEdition) {
        // A false answer means no family was changed, and the list is left as it is. After a
        // change the answer is true even if no list is shown to be rebuilt.
        if (!ChoisirFamillesListeCourante(FBase, AEdition))
            return false;
        if (const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee())
            liste->ActualiserListe();
        return true;
    };
    // The courses the cell counts: the teacher's courses of the subjects filed under the
    // apprenticeship sub-family named as the column, over the weeks the cell is computed on.
    d.DetailCoursTx = [base = &FBase](uint32_t AProfesseur, const QString& AColonne, const TypeInfosEdition&) {
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
        // Two lookups, the inner one first: the number of the family named CFA, then within it the
        // sub-family bearing the column's name. A result of 0 means there is none, and no detail
        // is opened.
        const uint32_t sousFamille =
            NumeroSousFamilleParNom(*base, AColonne, NumeroFamilleParNom(*base, QStringLiteral("CFA")));
        if (AProfesseur == 0 || sousFamille == 0 || parametres == nullptr)
            return;
        // The weeks are the display domain of the settings, the same one TextesPeriodeCFA formats
        // its texts with.
        AfficherDetailCoursRubrique(*base, sousFamille, parametres->DomaineAffichage(), {AProfesseur});
    };
    // The selected teachers' preferred diplomas, the rows of the list brought up to date after a
    // change.
    d.EditerDiplomes = [base = &FBase, tri = FTriDiplomes](uint32_t) {
        TDemandeDiplomesProfesseurs demande;
        // Turns selected relations into teachers, dropping relations that no longer exist and
        // those with no teacher. With 12 and 15 selected, 12 leading to teacher 7 and 15 deleted,
        // the request holds only 7.
        for (const uint32_t relation :
             SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.CopierVersTableau())
            if (const uint32_t prof = base->XiRelationRessources()->Existe(relation)
                                          ? base->XiRelationRessources()->Get(relation).NumeroRessource2
                                          : 0)
                demande.Professeurs.push_back(prof);
        // Passed as a function, so the access mode is read when the dialog asks for it and not
        // frozen at opening.
        demande.ModeConsultation = [] { return ModeAcces() == ModeAccesConsultation; };
        demande.TriChoisi = tri.get();
        demande.MettreAJourListe = [] {
            if (const Possede<TListeCouranteProfesseurs> liste = ListeProfesseursAffichee())
                liste->MettreAJourLignes(liste->Selection(), true);
        };
        AffecterDiplomesPreferentielsProfesseurs(*base, demande);
    };
    return d;
}

void TMondeListeProfesseurProgramme::DefinirListe(TSXSkinListe* AListe)
{
    FColonnes.DefinirListe(AListe);
    // The texts kept so far were computed for the previous list; without this, painting would go
    // on showing them.
    FTextesCFA.clear();
}

TContexteListesRessources TMondeListeProfesseurProgramme::ContexteTable()
{
    // Made afresh at each call, so a setting changed since the last one is taken into account.
    TContexteListesRessources c;
    RenseignerContexteSelonParametres(c, FParametres, FRubriques, TypeGenreOccupation::GOccup_Professeur);
    CompleterContexteListesRessources(c, FBase);
    return c;
}

TypeColonneProf TMondeListeProfesseurProgramme::ColonneTri()
{
    return FParametres.TriAffichage.ColonneProf();
}

void TMondeListeProfesseurProgramme::DefinirColonneTri(TypeColonneProf AColonne)
{
    // The settings keep the column in one byte, so the values of TypeColonneProf must stay below
    // 256 to be stored unchanged.
    FParametres.TriAffichage.ChampsListeProf = uint8_t(AColonne);
}

int32_t TMondeListeProfesseurProgramme::ApportParDefaut()
{
    return FParametres.ApportParDefautProfesseur();
}

bool TMondeListeProfesseurProgramme::Droit(TypeDroitListeProfesseur ADroit)
{
    // There is no default case: a right not listed here falls through to the final false and is
    // refused.
    switch (ADroit) {
    case TypeDroitListeProfesseur::Creation: return DroitUtilisateurCreationDeProf(FBase);
    case TypeDroitListeProfesseur::Modification: return DroitUtilisateurModificationDeProf(FBase);
    case TypeDroitListeProfesseur::Suppression: return DroitUtilisateurSuppressionDeProf(FBase);
    case TypeDroitListeProfesseur::OccupationConsultation: return DroitUtilisateurEnseignantsOccConsult(FBase);
    case TypeDroitListeProfesseur::AdministrateurProfil: {
        // The rights object may be null, and the user then does not count as an administrator.
        // Otherwise the question is about the profile currently in use on the server.
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }
    }
    return false;
}

bool TMondeListeProfesseurProgramme::ActivationCFA()
{
    // A base without configuration parameters counts as not being in apprenticeship-centre mode.
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FActivationCFA;
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own handler.

std::vector<std::pair<uint32_t, QString>> TMondeListeProfesseurProgramme::FamillesDeProfesseurs()
{
    return IdentsEtNomsFamillesDuGenre(FBase, TypeGenreFamilles::GF_Professeurs);
}

QString TMondeListeProfesseurProgramme::TexteCalculOccupation()
{
    // Any display mode other than duration counts as a ratio.
    const bool ratio =
        FParametres.GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Professeur) != TypeAffichageOccupation::AOccup_Duree;
    return TexteCalculTauxOccupation(FBase, ratio, true);
}

// Looks in FTextesCFA first and computes only for a teacher not yet met, since painting asks again
// for each visible cell.
TTextesPeriodeCFA TMondeListeProfesseurProgramme::TextesPeriodeCFA(uint32_t AProfesseur)
{
    if (const auto it = FTextesCFA.find(AProfesseur); it != FTextesCFA.end())
        return it->second;
    TTextesPeriodeCFA textes;
    // Calculer must succeed before Figures is read below, since the control then holds this
    // teacher's figures. If it fails, or the teacher is not in the base, the texts stay empty.
    if (FControleCFA->Calculer(AProfesseur) && FBase.XiRessource()->Existe(AProfesseur)) {
        TFormatTextesCFA format;
        format.Actualise = FParametres.AfficherValeursActualisees();
        format.Semaines = FParametres.DomaineAffichage();
        const TypeRessource prof = FBase.XiRessource()->Get(AProfesseur);
        // The order here is the order of the texts returned: index 0 is the T1 period, index 3 the
        // T3 realised period. The loop runs over the size of textes, so this array needs at least
        // as many entries.
        const TypeColonneProf colonnes[] = {TypeColonneProf::ColProfT1Periode, TypeColonneProf::ColProfT2ThPeriode,
                                            TypeColonneProf::ColProfT2ThRealisePeriode,
                                            TypeColonneProf::ColProfT3RealisePeriode};
        for (size_t i = 0; i < textes.size(); ++i)
            textes[i] = TexteColonneCFA(colonnes[i], FControleCFA->Figures(), prof, format).value_or(QString());
    }
    // Empty texts are stored too, so a teacher whose calculation failed is not tried again at
    // every paint, only after the texts are cleared.
    FTextesCFA.emplace(AProfesseur, textes);
    return textes;
}

// The weeks in which the teacher has at least one day of lessons.
TypeDomaine TMondeListeProfesseurProgramme::DomainePresence(uint32_t AProfesseur)
{
    return SemainesDePresenceRessource(FBase, AProfesseur);
}

TypeDomaine TMondeListeProfesseurProgramme::DomaineIndisponibiliteTotale(uint32_t AProfesseur)
{
    return SemainesIndisponiblesRessource(FBase, AProfesseur);
}

QString TMondeListeProfesseurProgramme::TexteSemainePresence(uint32_t AProfesseur, uint32_t ASemaine)
{
    // The wholly unavailable weeks are worked out again at each call; unlike the period texts they
    // are not kept.
    return TexteSemainePresenceRessource(FBase, AProfesseur, ASemaine, DomaineIndisponibiliteTotale(AProfesseur));
}

QString TMondeListeProfesseurProgramme::NomProfesseurSelonLibelles(uint32_t AProfesseur)
{
    // Existence is checked before reading; an unknown number gives an empty name.
    return FBase.XiRessource()->Existe(AProfesseur) ? FBase.XiRessource()->Get(AProfesseur).Nom : QString();
}

// The new teacher is listed at once: his own row is marked extracted for this user's list.
TStatutOu<uint32_t> TMondeListeProfesseurProgramme::CreerProfesseur(const QString& ACode, const QString& ANom,
                                                                    const QString& APrenom, int32_t AApport)
{
    TStatutOu<uint32_t> cree = CreerProfesseurViaService(FBase, ACode, ANom, APrenom, AApport);
    // A refusal by the service goes back to the caller with its status, and no relation is
    // touched.
    if (!cree)
        return cree;
    const uint32_t prof = cree.Valeur();
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    // A teacher's own row is the relation whose two ends are that teacher: for teacher 7, the one
    // from 7 to 7. If there is none, r is 0 and the creation still counts as a success.
    if (const uint32_t r = relations->NumeroArticleDeRessource1EtRessource2(prof, prof); r != 0) {
        TypeRelationRessources relation = relations->Get(r);
        if (!relation.EstExtrait) {
            relation.EstExtrait = true;
            // The relation was changed in a local copy, so it has to be written back; a row
            // already extracted skips this write.
            relations->ModifierCS(r, relation);
        }
    }
    return prof;
}

bool TMondeListeProfesseurProgramme::SupprimerProfesseurs(const std::vector<uint32_t>& ARelations)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    TTableauNumeros profs;
    // The list hands over relation numbers, the deletion service wants teachers. Relations that
    // have disappeared are passed over.
    for (uint32_t r : ARelations)
        if (relations->Existe(r))
            profs.push_back(relations->Get(r).NumeroRessource2);
    // With nothing left to delete, the user is not asked to confirm.
    if (profs.empty())
        return false;
    if (!FColonnes.ConfirmerAvecTitre(Txt_(u"SupConstConfirmationSuppression"), QString()))
        return false;
    // True is returned only when the service succeeds. A refused confirmation ends in silence,
    // while a failure of the service is shown with its own message.
    const TStatut statut = SupprimerRessources(FBase, profs);
    if (statut)
        return true;
    FColonnes.Message(services::MsgRessourcesNonSupprimees(statut.Message()), QString());
    return false;
}

} // namespace orv
