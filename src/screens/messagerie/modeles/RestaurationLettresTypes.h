#pragma once
// The restoring of the delivered letter templates' files: each template delivered with the
// program (not modifiable) whose file is registered in the base takes again the content of the
// file of the same name in the program's letter folder; templates created by users, and those
// whose delivered file is missing, are left as they are.
//
//   const uint32_t n = RestaurerLettresTypesParDefaut(lettres, dossier, stocker);
//
// Threads: any.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeLettreTypeARestaurer
{
    uint32_t Numero = 0;
    // Delivered with the program: not modifiable by users.
    bool Livree = false;
    // Its file is registered in the base, under that name.
    bool FichierEnregistre = false;
    QString NomFichier;
};

// In the order given (the templates' creation order); AStocker stores a content as the template's
// file (false: refused). The number of templates whose file was stored.
uint32_t RestaurerLettresTypesParDefaut(const std::vector<TypeLettreTypeARestaurer>& ALettres, const QString& ADossier,
                                        const std::function<bool(uint32_t ANumero, const QByteArray& AContenu)>& AStocker);

} // namespace orv
