#include "printing/communs/ListeImp.h"

#include "printing/communs/ListesImpression.h"

#include "presentation/colonnes/ColonnesGrilleAbsenceEleve.h"
#include "presentation/colonnes/EnumereListe.h"

#include <algorithm>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using T = TypeTriPourListeImpression;
using L = TypeEnumereListe;
using GL = TypeGenreListe;

struct TColonnesTri
{
    int32_t Tri1 = -1;
    int32_t Tri2 = -1;
};

// The sort of a list: its default columns, its columns on screen, or its print sort columns.
TColonnesTri ColonnesTri(T ATypeTri, TColonnesTri ADefaut, TColonnesTri AAffichage, const TTrisImpression& ATris,
                         L AListeImpression)
{
    switch (ATypeTri) {
    case T::trimpDefaut: return ADefaut;
    case T::trimpAffichage: return AAffichage;
    case T::trimpImpression: {
        const TTriColonnesImpression& tri = ATris[AListeImpression];
        return {tri.Tri1, ADefaut.Tri2 < 0 ? -1 : tri.Tri2};
    }
    }
    return ADefaut;
}

TDemandeTableImp Demande(TypeListeImp AListe, TColonnesTri ATri, C AChoixDonnees)
{
    TDemandeTableImp d;
    d.Liste = AListe;
    d.ColonneTri1 = ATri.Tri1;
    d.ColonneTri2 = ATri.Tri2;
    d.AvecNonExtrait = AChoixDonnees == C::impTout;
    return d;
}

} // namespace

void TListeImp::Cumul(TDemandeTableImp& ADemande, bool AAfficherParCumul, TypeGenreFamilles AGenre)
{
    const TReglagesListesImp reglages = FListes.Reglages();
    ADemande.AfficherParCumul = AAfficherParCumul;
    ADemande.IdentFamillePourCumul = reglages.IdentsFamillesPourCumul[size_t(AGenre)];
    ADemande.RangFamilleCourante = reglages.RangsFamillesCourantes[size_t(AGenre)];
}

std::vector<uint32_t> TListeImp::Lire(const TDemandeTableImp& ADemande, TypeChoixDonneesImp AChoixDonnees,
                                      const TLecture& ALecture)
{
    std::vector<uint32_t> resultat;
    Possede<ITableListeImp> table = FListes.CreerTable(ADemande);
    if (!table)
        return resultat;
    const auto ajouter = [&](uint32_t ARang) {
        const uint32_t n = ALecture.AvecRelation ? table->RelationDuRang(ARang) : table->NumeroDuRang(ARang);
        if (n != 0)
            resultat.push_back(n);
    };
    if (AChoixDonnees == C::impSelection) {
        const TSelectionListeImp selection = FListes.Selection(ALecture.Genre);
        table->Selectionner(selection.Elements, ADemande.AfficherParCumul ? selection.Familles : nullptr);
        for (const uint32_t rang : table->RangsSelectionnes())
            ajouter(rang);
        return resultat;
    }
    if (AChoixDonnees == C::impTout && ALecture.DeploiementTout >= 0)
        table->DeployerToutPourImpression(ALecture.DeploiementTout != 0);
    const uint32_t n = table->NombreLignes();
    resultat.reserve(n);
    for (uint32_t rang = 1; rang <= n; ++rang)
        ajouter(rang);
    return resultat;
}

std::vector<uint32_t> TListeImp::ConstruireListeDeProfesseur(TypeChoixDonneesImp AChoixDonnees,
                                                             TypeTriPourListeImpression ATypeTri,
                                                             bool AAfficherParCumul, bool AAvecRelation)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Professeurs,
                                 ColonnesTri(ATypeTri, {colonnestri::ColProfNom}, {r.TriAffichage.ChampsListeProf},
                                             r.TrisImpression, L::ListeImpressionProf),
                                 AChoixDonnees);
    Cumul(d, AAfficherParCumul, TypeGenreFamilles::GF_Professeurs);
    return Lire(d, AChoixDonnees, {GL::GL_Professeur, AAvecRelation, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDePromotion(TypeChoixDonneesImp AChoixDonnees,
                                                            TypeTriPourListeImpression ATypeTri, bool AAfficherParCumul,
                                                            bool AAvecRelation)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Promotions,
                                 ColonnesTri(ATypeTri, {colonnestri::ColClasseNom}, {r.TriAffichage.ChampsListeClasse},
                                             r.TrisImpression, L::ListeImpressionClasse),
                                 AChoixDonnees);
    Cumul(d, AAfficherParCumul, TypeGenreFamilles::GF_Classes);
    return Lire(d, AChoixDonnees, {GL::GL_Classe, AAvecRelation, r.ComposantesClasses ? 1 : 0});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeSalle(TypeChoixDonneesImp AChoixDonnees,
                                                        TypeTriPourListeImpression ATypeTri, bool AAfficherParCumul,
                                                        bool AAvecRelation)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Salles,
                                 ColonnesTri(ATypeTri, {colonnestri::ColSalleNom}, {r.TriAffichage.ChampsListeSalle},
                                             r.TrisImpression, L::ListeImpressionSalle),
                                 AChoixDonnees);
    Cumul(d, AAfficherParCumul, TypeGenreFamilles::GF_Salles);
    return Lire(d, AChoixDonnees, {GL::GL_Salle, AAvecRelation, 1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeRegroupement(TypeChoixDonneesImp AChoixDonnees,
                                                               TypeTriPourListeImpression ATypeTri, bool AAvecRelation)
{
    const TReglagesListesImp r = FListes.Reglages();
    const TDemandeTableImp d
        = Demande(TypeListeImp::Regroupements,
                  ColonnesTri(ATypeTri, {colonnestri::ColGroupeNom}, {r.TriAffichage.ChampsListeGroupe},
                              r.TrisImpression, L::ListeImpressionGroupe),
                  AChoixDonnees);
    return Lire(d, AChoixDonnees, {GL::GL_Groupe, AAvecRelation, r.ComposantesGroupes ? 1 : 0});
}

std::vector<uint32_t> TListeImp::ConstruireListeDEleve(TypeChoixDonneesImp AChoixDonnees,
                                                       TypeTriPourListeImpression ATypeTri, bool AAfficherParCumul)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Eleves,
                                 ColonnesTri(ATypeTri, {colonnestri::ColEleveNom, colonnestri::ColElevePrenom},
                                             {r.TriAffichage.ChampsListeEleve1, r.TriAffichage.ChampsListeEleve2},
                                             r.TrisImpression, L::ListeImpressionEleve),
                                 AChoixDonnees);
    Cumul(d, AAfficherParCumul, TypeGenreFamilles::GF_Eleves);
    return Lire(d, AChoixDonnees, {GL::GL_Eleve, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeCours(TypeChoixDonneesImp AChoixDonnees,
                                                        TypeTriPourListeImpression ATypeTri)
{
    const TReglagesListesImp r = FListes.Reglages();
    const TDemandeTableImp d
        = Demande(TypeListeImp::Cours,
                  ColonnesTri(ATypeTri, {colonnestri::ColCoursJourHeure, colonnestri::ColCoursProf},
                              {r.TriAffichage.ChampsListeCours1, r.TriAffichage.ChampsListeCours2}, r.TrisImpression,
                              L::ListeImpressionCours),
                  AChoixDonnees);
    return Lire(d, AChoixDonnees, {GL::GL_Cours, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeModule(TypeChoixDonneesImp AChoixDonnees, TypeTriPourListeImpression)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Modules, {r.TriAffichage.ChampsListeModule}, AChoixDonnees);
    Cumul(d, false, TypeGenreFamilles::GF_Modules);
    return Lire(d, AChoixDonnees, {GL::GL_Module, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeCursus(TypeChoixDonneesImp AChoixDonnees, TypeTriPourListeImpression)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::Cursus, {r.TriAffichage.ChampsListeCursus}, AChoixDonnees);
    Cumul(d, false, TypeGenreFamilles::GF_Cursus);
    return Lire(d, AChoixDonnees, {GL::GL_Cursus, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDeParents(TypeChoixDonneesImp AChoixDonnees, TypeTriPourListeImpression)
{
    const TReglagesListesImp r = FListes.Reglages();
    const TDemandeTableImp d = Demande(
        TypeListeImp::Parents, {r.TriAffichage.ChampsListeParents1, r.TriAffichage.ChampsListeParents2}, AChoixDonnees);
    return Lire(d, AChoixDonnees, {GL::GL_Parents, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDAbsences(TypeChoixDonneesImp AChoixDonnees,
                                                          TypeTriPourListeImpression ATypeTri,
                                                          const TypeDomaine& ADomaine, uint32_t APlaceDebut,
                                                          uint32_t APlaceFin, bool AAfficherParCumul)
{
    const TReglagesListesImp r = FListes.Reglages();
    TDemandeTableImp d = Demande(TypeListeImp::AbsencesEleves,
                                 ColonnesTri(ATypeTri, {colonnestri::ColAbsenceEleveEtudiant},
                                             {r.TriAffichage.ChampsListeAbsenceEleve}, r.TrisImpression,
                                             L::ListeImpressionAbsenceEleve),
                                 AChoixDonnees);
    d.Domaine = ADomaine;
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    d.AfficherParCumul = AAfficherParCumul;
    d.IdentFamillePourCumul = r.IdentsFamillesPourCumul[size_t(TypeGenreFamilles::GF_Eleves)];
    return Lire(d, AChoixDonnees, {GL::GL_AbsenceEleve, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeDAbsencesGrille(TypeChoixDonneesImp AChoixDonnees,
                                                                const std::vector<uint32_t>& ANumerosEleves,
                                                                uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                                uint32_t ASemaineFin, uint32_t APlaceFin)
{
    TDemandeTableImp d
        = Demande(TypeListeImp::GrilleAbsences, {int32_t(TypeColonneGrilleAbsenceEleve::ColGrilleAbsenceEleveDateHeur)},
                  AChoixDonnees);
    d.Eleves = ANumerosEleves;
    d.SemaineDebutGrille = ASemaineDebut;
    d.PlaceDebutGrille = APlaceDebut;
    d.SemaineFinGrille = ASemaineFin;
    d.PlaceFinGrille = APlaceFin;
    return Lire(d, AChoixDonnees, {GL::GL_GrilleAbsence, false, -1});
}

std::vector<uint32_t> TListeImp::ConstruireListeTriImpressionDemandesReservation(TypeChoixDonneesImp AChoixDonnees)
{
    if (AChoixDonnees == C::impSelection) {
        std::vector<uint32_t> selection = FListes.Selection(GL::GL_DemandeReservation).Elements;
        std::sort(selection.begin(), selection.end());
        selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
        return selection;
    }
    std::vector<uint32_t> demandes = FListes.DemandesReservation(true);
    if (AChoixDonnees == C::impTout) {
        const std::vector<uint32_t> nonExtraites = FListes.DemandesReservation(false);
        demandes.insert(demandes.end(), nonExtraites.begin(), nonExtraites.end());
    }
    return demandes;
}

std::vector<uint32_t> TListeImp::ConstruireListeDePromotionVisible()
{
    return ConstruireListeDePromotion(C::impExtraction, T::trimpAffichage, false, false);
}

std::vector<uint32_t> TListeImp::ConstruireListeDeRessource(TypeChoixDonneesImp AChoixDonnees,
                                                            TypeTriPourListeImpression ATypeTri,
                                                            TypeGenreListe AGenreListe)
{
    switch (AGenreListe) {
    case GL::GL_Professeur: return ConstruireListeDeProfesseur(AChoixDonnees, ATypeTri, false, false);
    case GL::GL_Classe: return ConstruireListeDePromotion(AChoixDonnees, ATypeTri, false, false);
    case GL::GL_Eleve: return ConstruireListeDEleve(AChoixDonnees, ATypeTri, false);
    case GL::GL_Groupe: return ConstruireListeDeRegroupement(AChoixDonnees, ATypeTri, false);
    case GL::GL_Salle: return ConstruireListeDeSalle(AChoixDonnees, ATypeTri, false, false);
    default: return {};
    }
}

std::vector<uint32_t> TListeImp::ConstruireListeRelationDeRessource(TypeChoixDonneesImp AChoixDonnees,
                                                                    TypeGenreListe AGenreListe)
{
    switch (AGenreListe) {
    case GL::GL_Professeur: return ConstruireListeDeProfesseur(AChoixDonnees, T::trimpAffichage, false, true);
    case GL::GL_Classe: return ConstruireListeDePromotion(AChoixDonnees, T::trimpAffichage, false, true);
    case GL::GL_Groupe: return ConstruireListeDeRegroupement(AChoixDonnees, T::trimpAffichage, true);
    case GL::GL_Salle: return ConstruireListeDeSalle(AChoixDonnees, T::trimpAffichage, false, true);
    default: return {};
    }
}

} // namespace orv
