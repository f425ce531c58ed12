#pragma once

namespace orv {

// Start-up of the course-type rules: the libraries below them. Idempotent.
void InitialiserModule_presentation_typologies();

} // namespace orv
