// SPDX-License-Identifier: GPL-3.0-or-later
// The program that carries the test programs' precompiled headers.
