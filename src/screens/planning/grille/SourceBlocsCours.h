#pragma once
// ISourceBlocsCours: what the course grid view reads to paint its blocks beyond the grid model:
// the user's table of information lines, the texts of each kind of line, the course colour, the
// badges (protection, call made, lesson number), the booking requests of a room, and the
// pictures. The screens hand in the implementation over the open base and the connected user;
// a grid without one paints its blocks in the default block colour with no text.
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/InfoAfficheePlanning.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

// The booking requests of a room for a course: their number, and the texts of the only one.
struct TypeDemandesBloc
{
    int32_t Nombre = 0;
    QString DateDemande;
    QString Demandeur;
};

class ISourceBlocsCours
{
public:
    virtual ~ISourceBlocsCours() = default;

    // The user's table; none: every kind shows no line.
    virtual const TXiInfoAfficheePlanning* InfosAffichees() const = 0;
    virtual bool SitesActifs() const = 0;
    // The grid's blocks are dated lessons (the dated timetable, the call sheet).
    virtual bool EstGrilleDatee() const = 0;
    virtual TypeCouleurGrille CouleurCours(uint32_t ACours, const TypeRessourceEx& ARessource,
                                           const TypeDomaine& ASemaines) const = 0;
    // The texts of one kind of line for the block, in the order of the resources table.
    virtual QStringList Elements(TypeGenreAAfficher AGenre, uint32_t ACours, const TypeRessourceEx& ARessource,
                                 const TypeDomaine& ASemaines) const = 0;
    virtual TypeParenteCours Parente(uint32_t ACours) const = 0;
    virtual bool CoursProtege(uint32_t ACours) const = 0;
    virtual bool AppelFait(uint32_t ACours, uint32_t ASemaine) const = 0;
    // The lesson number of the course in that week; 0 draws no badge (the user's setting off).
    virtual uint32_t NumeroSeance(uint32_t ACours, uint32_t ASemaine) const = 0;
    virtual TypeDemandesBloc Demandes(uint32_t ASalle, uint32_t ACours, const TypeDomaine& ASemaines) const = 0;
    // A course drawn by hand on these resources becomes a booking request
    // (CreationParDemandeReservation of the placement operations).
    virtual bool CreationParDemandeReservation(const std::vector<TypeRessourceEx>& ARessources) const = 0;
    // "VerrouRougePetit", "PointRougeEnRelief", "CocheVerte"; a null picture is drawn as a small
    // shape in the picture's colour.
    virtual QImage Image(const QString& ANom) const = 0;
};

} // namespace orv
