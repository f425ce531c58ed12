#pragma once
// TFamilleEcrans: one family of screens of the program, as the application object holds it in
// its list (TFamillesEcrans): it registers its screens' frame classes for the program's life and
// makes what they are handed over each open base. When a base has opened it is handed the base
// and the source of the user's settings of that base (Ouvrir); before the base closes, once the
// displays made over it are freed, it frees what it made (Fermer). No family fetches the base.
//
// The families are written on the templates of EcransMonde.h (TEcransMonde, TEcransPermanents);
// `scripts/check-deps` refuses a registrar class of their own.
//
// Threads: the user-interface thread only.

#include <QString>

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

// The connected user's settings of the open base. They are read with the base's data, after
// the base has opened: null until then, and the worlds that need them are made at the first
// request once they are there.
using TSourceParametres = std::function<TParametresUtilisateur*()>;

class TFamilleEcrans
{
public:
    virtual ~TFamilleEcrans();
    TFamilleEcrans(const TFamilleEcrans&) = delete;
    TFamilleEcrans& operator=(const TFamilleEcrans&) = delete;

    // The family as a failure names it: the class names of its screens.
    const QString& Nom() const { return FNom; }

    // ABase has opened; it outlives the family's use of it (Fermer comes before it closes).
    virtual void Ouvrir(TBaseXiOV& ABase, const TSourceParametres& AParametres) = 0;
    // The base is about to close and the displays over it are freed: what was made over it goes.
    virtual void Fermer() = 0;

protected:
    explicit TFamilleEcrans(QString ANom) : FNom(std::move(ANom)) {}

private:
    QString FNom;
};

} // namespace orv
