#pragma once
// The program's description of a mail-merge run and of its source entries: the run owns the
// data of the list display it was started from (TDonneesPublipostage, made by CreerDonnees, which
// the runs of lists and of absences give), and each source entry names the kind of list it comes
// from.
//
//   class TInfosListe : public TInfosPublipostageOV { void CreerDonnees() override; ... };
//   run.CreerDonnees();
//   run.GetDonneesPublipostage()->GetListeAPubliposter(TypeFiltresPublipostage::eListeTout);
//
// Threads: the user-interface thread.

#include "domain/enums/Enumerations.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostage/InfosPublipostageAffichage.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TDonneesPublipostage;

class TInfosPublipostageAffichageOV : public TInfosPublipostageAffichage
{
public:
    TInfosPublipostageAffichageOV(TypeGenreListe AGenreListe, TypeMediaMessage AMediaMessage)
        : TInfosPublipostageAffichage(AMediaMessage), FGenreListe(AGenreListe)
    {
    }

    // Whether the data stored for at least one filter of the entry's mask is not empty.
    bool RemplirDonnees() override;
    TypeGenreListe GenreListe() const { return FGenreListe; }

private:
    TypeGenreListe FGenreListe;
};

class TInfosPublipostageOV : public TInfosPublipostage
{
public:
    explicit TInfosPublipostageOV(TBaseXiOV* ABase);
    ~TInfosPublipostageOV() override;

    // Makes the run's data; nothing here.
    virtual void CreerDonnees() {}

    TDonneesPublipostage* GetDonneesPublipostage() const { return FDonnees.get(); }
    // nullptr at an index out of range or on an entry of another kind.
    TInfosPublipostageAffichageOV* AffichageSource(int AIndex) const;
    // GL_Aucune without such an entry.
    TypeGenreListe GenreListeAffichageSource(int AIndex) const;

protected:
    // The run owns it from then on (a former one is freed).
    void SetDonnees(Possede<TDonneesPublipostage> ADonnees);

private:
    Possede<TDonneesPublipostage> FDonnees;
};

} // namespace orv
