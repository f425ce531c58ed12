#pragma once
// The course operations' view of the connected user: his settings for the open base (display
// weeks, holiday option, lock states, confirmations, labels), his rights and protections, and
// the placement properties of a course by the splitting and mobility rules of courses. The
// processing weeks come from whoever keeps them for the open base (start-up), handed in as a
// function.
//
//   TParametresOperationsCoursProgramme p([&] { return fiches.DomaineTraitement(); });
//   p.DroitModificationCours();
//
// Between bases (no settings, no base) every answer is the harmless one: every week, no right,
// empty names. Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <functional>

namespace orv {

class TBaseXiOV;

class TParametresOperationsCoursProgramme : public IParametresOperationsCours
{
public:
    using TFonctionDomaine = std::function<TypeDomaine()>;

    // ABase answers the open base (null between bases: nothing is read). Without a function the
    // processing weeks are the user's display weeks.
    explicit TParametresOperationsCoursProgramme(std::function<TBaseXiOV*()> ABase = {},
                                                 TFonctionDomaine ADomaineTraitement = {});

    TypeDomaine DomaineTraitement() const override;
    TypeDomaine DomaineAffichage() const override;
    TypeEnsembleEtatCours EtatsVerrouillage(bool AMonoSelection) const override;
    bool PlacementSurJourFerie() const override;
    bool ConfirmerMessages() const override;
    bool DroitModificationCours() const override;
    bool DroitCreationCours() const override;
    QString NomRessource(uint32_t ARessource) const override;
    QString NomsRessources(const TListeCours& ARessources) const override;
    QString NomMatiereSelonParametres(uint32_t AMatiere) const override;
    bool CoursCourantProtege() const override;
    bool CoursEstFractionnable(uint32_t ACours) const override;
    TypeMobiliteCours DonnerMobiliteCours(uint32_t ACours) const override;
    bool FractionnementModifiable(uint32_t ACours) const override;
    bool MobiliteModifiable(uint32_t ACours) const override;
    bool ProprietesPlacementModifiables(uint32_t ACours, bool AFractionnable,
                                        TypeMobiliteCours AMobilite) const override;

private:
    // The course exists, the user may modify courses and that one is not protected from him.
    bool CoursModifiable(uint32_t ACours) const;
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }

    std::function<TBaseXiOV*()> FBase;
    TFonctionDomaine FDomaineTraitement;
};

} // namespace orv
