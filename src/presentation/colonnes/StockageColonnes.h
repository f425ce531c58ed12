#pragma once
// The list-column catalogue in the user's settings file: the current block (a count, then per
// entry kind, list, name, attributes, titles, rank, family and eight widths, written through the
// settings file's formatter) and the older blocks of files before 8.0.0 (fixed records of 108
// or 124 bytes before 7.0.99, the current fields after), merged over the catalogue's defaults.
// TSectionColonnesListes is the section of the settings file that owns the catalogue; the
// start-up registers one with each base.
//
//   auto section = std::make_shared<TSectionColonnesListes>(contexte);
//   net.SectionsParametres().Enregistrer(TypeSectionExterne::ColonnesListes, section);
//   TCatalogueColonnes* catalogue = CatalogueColonnes(net);
//
// A stored entry updates the catalogued column of its kind and name (shown or not, rank when
// not 0, widths); the titles stay those of the current language and a mandatory column stays
// shown. A column the catalogue lacks is added only when it belongs to its kind's column set;
// the family columns of the service lists are ignored (they are made at run time from the
// families), their other columns read as any.
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "users/fichierparametres/SectionsExternesParametres.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class TStream;
class TSupNetBaseUtilisateur;
struct IFormatter;
struct TypeVersionParametres;
struct INotifiableChangementDeLangue;

// What the stored block needs of the open base and the connection.
struct TContexteCatalogueColonnes
{
    // The connection's access mode (modification when not given).
    std::function<TypeAcces()> Acces;
    // The Ident of the family of that article number, 0 when there is none.
    std::function<uint32_t(uint32_t)> IdentFamille;
};

// Sizes of the older fixed records.
inline constexpr uint32_t TailleEnregistrementColonne108 = 108;
inline constexpr uint32_t TailleEnregistrementColonne124 = 124;

// Writes the current block; the ranks of each kind strictly increasing after its first ranked
// column. Always true.
bool EcrireInfosColonnes(const TCatalogueColonnes& ACatalogue, IFormatter* AFormatter,
                         const std::function<uint32_t(uint32_t)>& AIdentFamille);
// Reads the current block and merges it; or the reason the block cannot be read.
TStatut LireInfosColonnes(TCatalogueColonnes& ACatalogue, IFormatter* AFormatter);
// Reads an older block at the stream's position and merges it. On a fault (a record size that
// is not the layout's, a count beyond the bytes left, a length byte above its field, a list kind
// that does not exist) answers the failure with its message and leaves the stream after the
// block when its size is known, so that the sections after it still read.
TStatut LireInfosColonnesAncienFormat(TCatalogueColonnes& ACatalogue, TStream* AStream,
                                      const TypeVersionParametres& AVersion);

class TSectionColonnesListes : public ISectionParametresUtilisateur
{
public:
    // The catalogue holds the defaults for the access mode of the context; its titles follow
    // the changes of the interface language while the section lives.
    explicit TSectionColonnesListes(TContexteCatalogueColonnes AContexte);
    ~TSectionColonnesListes() override;
    TSectionColonnesListes(const TSectionColonnesListes&) = delete;
    TSectionColonnesListes& operator=(const TSectionColonnesListes&) = delete;

    void Reinitialiser() override;
    void Ecrire(IFormatter* AFormatter) override;
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion) override;
    bool LireAncien(TStream* AStream, const TypeVersionParametres& AVersion) override;

    TCatalogueColonnes& Catalogue() { return FCatalogue; }
    // Why the last read failed; empty after a read that succeeded.
    const QString& MessageErreur() const { return FMessageErreur; }

private:
    TypeAcces Acces() const;

    TContexteCatalogueColonnes FContexte;
    TCatalogueColonnes FCatalogue;
    QString FMessageErreur;
    IPtr<INotifiableChangementDeLangue> FLangue;
};

// The catalogue of the section registered with that base; none without one.
TCatalogueColonnes* CatalogueColonnes(TSupNetBaseUtilisateur& ANet);

} // namespace orv
