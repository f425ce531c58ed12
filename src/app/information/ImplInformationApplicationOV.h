#pragma once
// The product's application information: the version texts by network kind and the main
// window's title. What the title says of the connected user and of the open base comes from the
// sources handed in (the application object gives them; without them the title is the version).
//
//   IPtr<TInformationApplicationOV> i = TInformationApplicationOV::CreerStandard();
//   i->StrVersionOV(4, false, TypeApplicationReseau::AR_Defaut, true);   // "ORVANEL  2011 - 0.2.8"
//
// Threads: read-only after construction (the sources are called on the user-interface thread).

#include "app/information/ImplInformationApplication.h"

#include <functional>

namespace orv {

// What the title shows beyond the version.
struct TSourcesTitre
{
    // The connected user's name (its login when the name is empty) and whether he is in
    // modification; false when nobody is logged in.
    std::function<bool(QString& ANom, bool& AEnModification)> Utilisateur;
    // The file name of the base of rank 0 and whether it is modified; false when none is loaded
    // or it has no file name.
    std::function<bool(QString& ANomFichier, bool& AModifiee)> Base;
};

class TInformationApplicationOV : public TInformationApplication, public virtual IInformationApplicationOV
{
public:
    ORV_INTERFACES(TInformationApplication, IInformationApplicationOV)

    TInformationApplicationOV(const QString& ANomProduit, TypeApplicationReseau AGenre, const QString& ANomApplication,
                              const QString& ANomLogicielMajFtp, const QString& AIDNomComposant);

    // The edition's information: ORVANEL 9.0.2.8, "Riredivod", single-workstation kind.
    static IPtr<TInformationApplicationOV> CreerStandard(TSourcesTitre ASources = {});

    void SetSourcesTitre(TSourcesTitre ASources) { FSources = std::move(ASources); }

    TypeApplicationReseau GetGenreApplicationReseau() override { return FGenreApplicationReseau; }
    // The product's own text at level 4 with the name, whatever level and label are asked.
    QString NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t ANiveau, const QString& ALibelleForce) override;
    QString StrVersionOV(const TypeVersion& AVersion, int32_t ANiveau, TypeApplicationReseau AApplicationReseau,
                         bool AAvecNomApplication, bool AAvecDetailReseau) override;
    QString StrVersionOV(int32_t ANiveau, bool AAvecDetailReseau, TypeApplicationReseau AApplicationReseau,
                         bool AAvecNomApplication) override;
    QString StrTitreApplicationOV() override;

private:
    TypeApplicationReseau FGenreApplicationReseau;
    TSourcesTitre FSources;
};

} // namespace orv
