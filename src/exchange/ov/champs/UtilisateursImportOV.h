#pragma once
// What the owner field of an import asks of the users: the user of the base a name stands for,
// the connected user, and whether he administers the server profile the program works under.
// TUtilisateursImportBaseOV answers it over a timetable base (its copies of the users and its
// connected user) and the users base's rights; tests answer it with a fake.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct IUtilisateursImportOV
{
    virtual ~IUtilisateursImportOV() = default;
    // The base's user of that name, 0 when none bears it.
    virtual uint32_t NumeroUtilisateurDeNom(const QString& ANom) = 0;
    // The connected user as a user of the base (0 when he has none) and his name.
    virtual uint32_t NumeroUtilisateurConnecte() = 0;
    virtual QString NomUtilisateurConnecte() = 0;
    virtual bool ConnecteAdministreLeProfilCourant() = 0;
};

class TUtilisateursImportBaseOV : public IUtilisateursImportOV
{
public:
    // ABase is lent and outlives the object.
    explicit TUtilisateursImportBaseOV(TBaseXiOV& ABase) : FBase(ABase) {}

    uint32_t NumeroUtilisateurDeNom(const QString& ANom) override;
    uint32_t NumeroUtilisateurConnecte() override;
    QString NomUtilisateurConnecte() override;
    // Nobody administers without a users base.
    bool ConnecteAdministreLeProfilCourant() override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
