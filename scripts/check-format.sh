#!/usr/bin/env bash
# Fails when a C++ file differs from .clang-format's layout.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed; skipping format check"; exit 0; }
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
