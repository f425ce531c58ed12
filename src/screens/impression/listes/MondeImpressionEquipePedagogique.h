#pragma once
// IMondeImpressionEquipePedagogique: what the teaching-team print of promotions or rooms asks of
// the program beside the services of every list print (IMondeImpressionListe, whose report
// services are also those the shell of its dialog reads, IMondeImpressionRapport): the current
// list kind (promotions or rooms), what each data choice would print and its resources in the
// display's order, what the teaching-team display shows (the whole year or the user's weeks, its
// deployment level), the user's weeks and calendar, whether promotions show their TD and
// options, the shown lines of the teaching team of some resources, named as lists name them,
// and the name of a resource's document. The program answers it over the open base; tests hand in their own.
//
//   for (const TRessourceEquipeImp& r : monde.RessourcesDuChoix(choix))
//       lignes = monde.Equipe({r.Relation}, avecParties, semaines, niveau);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeGenreRessource : uint8_t;

// A printed resource: its row of the list (a resource relation), the resource, its genre and
// its name in the heading (a promotion, TD or option by the user's list labels of diplomas).
struct TRessourceEquipeImp
{
    uint32_t Relation = 0;
    uint32_t Numero = 0;
    TypeGenreRessource Genre{};
    QString Nom;
};

// What the teaching-team display shows.
struct TAffichageEquipeImp
{
    // The whole year rather than the user's weeks.
    bool SurToutLAnnee = true;
    // 1 the teachers, 2 with their subjects, 3 with the personalised subjects.
    int32_t Niveau = 1;
};

// A shown line of a teaching team: its level, the teacher's name, the subject's (level 2) or
// personalised subject's (level 3) name, empty at level 1, and the minutes taught.
struct TLigneEquipeImp
{
    int32_t Niveau = 1;
    QString Enseignant;
    QString Matiere;
    uint32_t Duree = 0;
};

class IMondeImpressionEquipePedagogique : public IMondeImpressionListe
{
public:
    // GL_Classe or GL_Salle.
    virtual TypeGenreListe GenreListe() = 0;
    virtual TypeDecompteDonneesImp Decompte() = 0;
    virtual std::vector<TRessourceEquipeImp> RessourcesDuChoix(TypeChoixDonneesImp AChoix) = 0;
    // The shown display's; the whole year at level 1 over another display.
    virtual TAffichageEquipeImp AffichageEquipe() = 0;
    // The user's displayed weeks, the first date of the school year, whether weeks are numbered
    // as calendar weeks.
    virtual TypeDomaine SemainesAffichees() = 0;
    virtual TDateTime PremiereDateAnnee() = 0;
    virtual bool SemainesCalendaires() = 0;
    // Promotions are shown with their TD and options.
    virtual bool AvecComposantes() = 0;
    // The lines of the teaching team of the resources of those relations over the weeks (bit n
    // week n), shown at that deployment level, in the team's order; with AAvecParties the TD and
    // options count with their class.
    virtual std::vector<TLigneEquipeImp> Equipe(const std::vector<uint32_t>& ARelations, bool AAvecParties,
                                                uint64_t ASemaines, int32_t ANiveau) = 0;
    // The name of a resource's document (a PDF or a mail a resource).
    virtual QString NomDocument(uint32_t ARessource) = 0;
};

} // namespace orv
